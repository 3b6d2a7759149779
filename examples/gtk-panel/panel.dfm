object Panel: TForm
  Caption = 'Instruments'
  ClientWidth = 304
  ClientHeight = 88
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object Knob: TqxKnob
    Left = 8
    Top = 8
    Position = 25
    OnChange = KnobChange
  end
  object Display: TqxSevenSegDisplay
    Left = 88
    Top = 8
    Width = 60
    Height = 40
    BGColor = clBlack
    SegmentOnColor = clLime
    SegmentOffColor = clGreen
    SegmentBorderColor = clBlack
    AutoSize = True
    DigitCount = 2
    DigitWidth = 30
    DigitHeight = 40
    DisplayWidth = 60
    FillWithZero = False
    SegmentType = stPolygon
    ValueInt = 25
  end
  object Gauge: TqxGauge
    Left = 88
    Top = 60
    Width = 208
    Height = 17
    GaugeStyle = gsBar
    ColorStyle = csMultiColor
    BorderStyle = bsLowered
    BorderSpacing = 3
    Zone1Limit = 60
    Zone2Limit = 80
    Position = 25
  end
end
