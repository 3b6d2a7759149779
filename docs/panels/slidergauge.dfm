object SliderGaugePanel: TForm
  Caption = 'Slider gauges'
  ClientWidth = 260
  ClientHeight = 168
  Color = clBtnFace
  object Default: TqxSliderGauge
    Left = 8
    Top = 8
  end
  object DemoBand: TqxSliderGauge
    Left = 8
    Top = 32
    Width = 41
    Height = 15
    BGColor = clBlack
    ActiveColor = clYellow
    ActiveZone3D = False
    InactiveColor = clBlack
    BorderMargin = 2
    ButtonColor = clGray
    MinValue = 80
    MaxValue = 100
    Position = 90
  end
  object FromZero: TqxSliderGauge
    Left = 8
    Top = 56
    Height = 19
    ActiveColor = clLime
    ActiveZoneStart = asZero
    InactiveColor = clNavy
    ButtonColor = clSilver
    ButtonNotch = True
    ButtonNotchColor = clRed
    MinValue = -50
    MaxValue = 50
    Position = -20
  end
  object FromStartValue: TqxSliderGauge
    Left = 8
    Top = 84
    ActiveColor = clYellow
    ActiveZoneStart = asStartValue
    ActiveZoneStartValue = 40
    BorderColor = clYellow
    Border3DStyle = bsSingle
    Button3DStyle = bsLowered
    Position = 75
  end
  object Disabled: TqxSliderGauge
    Left = 8
    Top = 108
    Enabled = False
    ButtonNotch = True
    InactiveColor = clBlack
    Position = 60
  end
  object Vertical: TqxSliderGauge
    Left = 216
    Top = 8
    Width = 19
    Height = 150
    Orientation = voVertical
    ActiveColor = clFuchsia
    ButtonColor = clAqua
    ButtonLength = 10
    Position = 65
  end
  object VerticalFromZero: TqxSliderGauge
    Left = 240
    Top = 8
    Width = 15
    Height = 150
    Orientation = voVertical
    ActiveZoneStart = asZero
    MinValue = -100
    Position = -40
  end
end
