object SwitchPanel: TForm
  Caption = 'Switches'
  ClientWidth = 336
  ClientHeight = 76
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object SlideOff: TqxSwitch
    Left = 16
    Top = 16
    Width = 16
    Height = 29
    SwitchOn = False
    OnChange = SwitchChange
  end
  object SlideOn: TqxSwitch
    Left = 40
    Top = 16
    Width = 16
    Height = 29
    SwitchOn = True
    OnChange = SwitchChange
  end
  object lblSlide: TLabel
    Left = 16
    Top = 56
    Caption = 'slide'
  end
  object HorizontalOff: TqxSwitch
    Left = 72
    Top = 16
    Width = 29
    Height = 16
    Orientation = soHorizontal
    SwitchOn = False
    OnChange = SwitchChange
  end
  object HorizontalOn: TqxSwitch
    Left = 72
    Top = 36
    Width = 29
    Height = 16
    Orientation = soHorizontal
    SwitchOn = True
    OnChange = SwitchChange
  end
  object lblHorizontal: TLabel
    Left = 72
    Top = 56
    Caption = 'horizontal'
  end
  object PushOff: TqxSwitch
    Left = 136
    Top = 16
    Width = 20
    Height = 20
    SwitchStyle = ssPushButton
    ButtonBorder = btNone
    SwitchOn = False
    OnChange = SwitchChange
  end
  object PushOn: TqxSwitch
    Left = 160
    Top = 16
    Width = 20
    Height = 20
    SwitchStyle = ssPushButton
    ButtonBorder = btNone
    SwitchOn = True
    OnChange = SwitchChange
  end
  object lblPush: TLabel
    Left = 136
    Top = 56
    Caption = 'push button'
  end
  object GreenSingle: TqxSwitch
    Left = 208
    Top = 16
    Width = 16
    Height = 29
    BGColor = clGray
    BorderColor = clBlack
    ButtonBorderColor = clBlack
    LitOnColor = clLime
    LitOffColor = clGreen
    Border = btSingle
    ButtonBorder = btSingle
    SwitchOn = True
    OnChange = SwitchChange
  end
  object BlueRaised: TqxSwitch
    Left = 232
    Top = 16
    Width = 16
    Height = 29
    BGColor = clNavy
    LitOnColor = clAqua
    LitOffColor = clTeal
    Border = btRaised
    ButtonBorder = btLowered
    SwitchOn = False
    OnChange = SwitchChange
  end
  object lblBorders: TLabel
    Left = 208
    Top = 56
    Caption = 'borders'
  end
  object DisabledOff: TqxSwitch
    Left = 280
    Top = 16
    Width = 16
    Height = 29
    Enabled = False
    SwitchOn = False
    OnChange = SwitchChange
  end
  object DisabledOn: TqxSwitch
    Left = 304
    Top = 16
    Width = 16
    Height = 29
    Enabled = False
    SwitchOn = True
    OnChange = SwitchChange
  end
  object lblDisabled: TLabel
    Left = 280
    Top = 56
    Caption = 'disabled'
  end
end
