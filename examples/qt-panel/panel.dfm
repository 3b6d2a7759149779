object Panel: TForm
  Caption = 'Instruments'
  ClientWidth = 432
  ClientHeight = 232
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object Gauge: TqxGauge
    Left = 8
    Top = 8
    Width = 201
    Height = 17
    GaugeStyle = gsBar
    ColorStyle = csMultiColor
    BorderStyle = bsLowered
    BorderSpacing = 3
    Zone1Limit = 60
    Zone2Limit = 80
    Position = 40
  end
  object Display: TqxSevenSegDisplay
    Left = 224
    Top = 4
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
    ValueInt = 40
  end
  object Knob: TqxKnob
    Left = 312
    Top = 0
    Position = 25
    OnChange = KnobChange
  end
  object Meter: TqxVuMeter
    Left = 376
    Top = 4
    Width = 48
    Height = 220
  end
  object Trace: TqxAGraph
    Left = 8
    Top = 64
    Width = 361
    Height = 160
    ValuePosition = vpFullWidth
    LeftMargin = 30
    VertDiv = 4
  end
end
