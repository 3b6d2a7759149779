object SwitchLedPanel: TForm
  Caption = 'Switches with LED'
  ClientWidth = 304
  ClientHeight = 88
  Color = clBtnFace
  object LPFilter: TqxSwitchLed
    Left = 8
    Top = 8
    Width = 89
    Height = 23
    Caption = 'LP Filter'
    CaptionOn = 'LP Filter On'
    LedOnColor = clLime
    LedOffColor = clGray
    TextFontOnColor = clLime
    TextFontOffColor = clYellow
    OnChange = SwitchChange
  end
  object HPFilter: TqxSwitchLed
    Left = 8
    Top = 32
    Width = 89
    Height = 23
    Caption = 'HP Filter'
    CaptionOn = 'HP Filter On'
    UseCaptionOn = True
    SwitchOn = True
    LedOnColor = clLime
    LedOffColor = clGray
    TextFontOnColor = clLime
    TextFontOffColor = clYellow
    OnChange = SwitchChange
  end
  object Raised3D: TqxSwitchLed
    Left = 8
    Top = 56
    Width = 89
    Height = 23
    Caption = '3D edge'
    Border = btRaised
    SwitchOn3D = True
    BGColor = clGray
    LedOnColor = clLime
    LedOffColor = clGray
    TextFontOnColor = clLime
    TextFontOffColor = clYellow
    OnChange = SwitchChange
  end
  object Compress: TqxSwitchLed
    Left = 104
    Top = 8
    Width = 89
    Height = 23
    Caption = 'Compress'
    LedPosition = lpTopLeft
    LedOnColor = clAqua
    LedOffColor = clBlack
    TextFontOnColor = clAqua
    TextFontOffColor = clSilver
    TextHorzOffset = 24
    SwitchOnColor = clNavy
    SwitchOffColor = clNavy
    OnChange = SwitchChange
  end
  object Expand: TqxSwitchLed
    Left = 104
    Top = 32
    Width = 89
    Height = 23
    Caption = 'Expand'
    SwitchOn = True
    LedPosition = lpTopLeft
    LedOnColor = clAqua
    LedOffColor = clBlack
    TextFontOnColor = clAqua
    TextFontOffColor = clSilver
    TextHorzOffset = 24
    SwitchOnColor = clNavy
    SwitchOffColor = clNavy
    OnChange = SwitchChange
  end
  object Disabled: TqxSwitchLed
    Left = 104
    Top = 56
    Width = 89
    Height = 23
    Caption = 'Disabled'
    Enabled = False
    LedPosition = lpTopLeft
    LedOnColor = clAqua
    LedOffColor = clBlack
    TextFontOnColor = clAqua
    TextFontOffColor = clSilver
    TextHorzOffset = 24
    SwitchOnColor = clNavy
    SwitchOffColor = clNavy
    OnChange = SwitchChange
  end
  object Preset1: TqxSwitchLed
    Left = 208
    Top = 8
    Width = 89
    Height = 23
    Caption = 'Preset 1'
    SwitchOn = False
    GroupIndex = 7
    CaptionOn = 'Filter On'
    LedPosition = lpTopLeft
    LedWidth = 8
    LedHeight = 7
    LedOnColor = clRed
    LedOffColor = clBlack
    TextFontOnColor = clYellow
    TextFontOffColor = clSilver
    TextHorzOffset = 24
    SwitchOnColor = clGreen
    SwitchOffColor = clGreen
    ButtonBorder = btNone
    OnChange = SwitchChange
  end
  object Preset2: TqxSwitchLed
    Left = 208
    Top = 32
    Width = 89
    Height = 23
    Caption = 'Preset 2'
    SwitchOn = True
    GroupIndex = 7
    CaptionOn = 'Filter On'
    LedPosition = lpTopLeft
    LedWidth = 8
    LedHeight = 7
    LedOnColor = clRed
    LedOffColor = clBlack
    TextFontOnColor = clYellow
    TextFontOffColor = clSilver
    TextHorzOffset = 24
    SwitchOnColor = clGreen
    SwitchOffColor = clGreen
    ButtonBorder = btNone
    OnChange = SwitchChange
  end
  object Preset3: TqxSwitchLed
    Left = 208
    Top = 56
    Width = 89
    Height = 23
    Caption = 'Preset 3'
    SwitchOn = False
    GroupIndex = 7
    CaptionOn = 'Filter On'
    LedPosition = lpTopLeft
    LedWidth = 8
    LedHeight = 7
    LedOnColor = clRed
    LedOffColor = clBlack
    TextFontOnColor = clYellow
    TextFontOffColor = clSilver
    TextHorzOffset = 24
    SwitchOnColor = clGreen
    SwitchOffColor = clGreen
    ButtonBorder = btNone
    OnChange = SwitchChange
  end
end
