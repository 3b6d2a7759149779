object SliderPanel: TForm
  Caption = 'Faders'
  ClientWidth = 312
  ClientHeight = 232
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object Default: TqxSlider
    Left = 24
    Top = 16
    Width = 16
    Height = 145
    OnChange = SliderChange
  end
  object lblDefault: TLabel
    Left = 12
    Top = 208
    Caption = 'default'
  end
  object Demo: TqxSlider
    Left = 72
    Top = 16
    Width = 18
    Height = 137
    ThumbCenterLineColor = clAqua
    Position = 30
    OnChange = SliderChange
  end
  object lblDemo: TLabel
    Left = 60
    Top = 208
    Caption = 'at 30'
  end
  object Glow: TqxSlider
    Left = 120
    Top = 16
    Width = 18
    Height = 185
    ThumbCenterLineColor = clBlue
    Position = 75
    OnChange = SliderChange
  end
  object lblGlow: TLabel
    Left = 108
    Top = 208
    Caption = 'at 75'
  end
  object Wide: TqxSlider
    Left = 168
    Top = 16
    Width = 24
    Height = 185
    TrackWidth = 7
    TrackExtremityOffset = 4
    ThumbHeight = 20
    ThumbCenterLine = False
    Position = 50
    OnChange = SliderChange
  end
  object lblWide: TLabel
    Left = 156
    Top = 208
    Caption = 'wide'
  end
  object Range: TqxSlider
    Left = 216
    Top = 16
    Width = 18
    Height = 185
    ThumbCenterLineColor = clLime
    MinValue = 20
    MaxValue = 60
    Position = 50
    OnChange = SliderChange
  end
  object lblRange: TLabel
    Left = 204
    Top = 208
    Caption = '20..60'
  end
  object White: TqxSlider
    Left = 264
    Top = 16
    Width = 18
    Height = 185
    Color = clWindow
    ThumbCenterLineColor = clFuchsia
    Position = 100
    OnChange = SliderChange
  end
  object lblWhite: TLabel
    Left = 252
    Top = 208
    Caption = 'clWindow'
  end
end
