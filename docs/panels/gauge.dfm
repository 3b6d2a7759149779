object GaugePanel: TForm
  Caption = 'Gauge'
  ClientWidth = 330
  ClientHeight = 236
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  object lb1: TLabel
    Left = 16
    Top = 8
    Caption = 'multi colour, 75'
  end
  object qxGauge1: TqxGauge
    Left = 16
    Top = 22
    Width = 193
    Height = 17
    BGBrush.Color = clSilver
    GaugeStyle = gsBar
    ColorStyle = csMultiColor
    BorderStyle = bsLowered
    BorderSpacing = 3
    MinValue = 0
    MaxValue = 100
    Zone1Limit = 60
    Zone2Limit = 80
    Position = 75
    Orientation = otHorizontal
  end
  object lb2: TLabel
    Left = 16
    Top = 44
    Caption = 'mono colour by zone, 90'
  end
  object qxGauge2: TqxGauge
    Left = 16
    Top = 58
    Width = 193
    Height = 17
    BGBrush.Color = clSilver
    GaugeStyle = gsBar
    ColorStyle = csMonoColorVar
    BorderStyle = bsLowered
    BorderSpacing = 3
    MinValue = 0
    MaxValue = 100
    Zone1Limit = 60
    Zone2Limit = 80
    Position = 90
    Orientation = otHorizontal
  end
  object lb3: TLabel
    Left = 16
    Top = 80
    Caption = 'unused part in one colour, 45'
  end
  object qxGauge3: TqxGauge
    Left = 16
    Top = 94
    Width = 193
    Height = 17
    BGBrush.Color = clSilver
    GaugeStyle = gsBar
    ColorStyle = csMultiColor
    BorderStyle = bsLowered
    BorderSpacing = 3
    MinValue = 0
    MaxValue = 100
    Zone1Limit = 60
    Zone2Limit = 80
    Position = 45
    Orientation = otHorizontal
    UnusedColorFix = True
    UnusedColor = clWhite
  end
  object lb4: TLabel
    Left = 16
    Top = 116
    Caption = 'peak memory: 90 then 40'
  end
  object qxGauge4: TqxGauge
    Left = 16
    Top = 130
    Width = 193
    Height = 17
    BGBrush.Color = clSilver
    GaugeStyle = gsBar
    ColorStyle = csMultiColor
    BorderStyle = bsLowered
    BorderSpacing = 3
    MinValue = 0
    MaxValue = 100
    Zone1Limit = 60
    Zone2Limit = 80
    PeakMemory = True
    PeakColor = clBlue
    Position = 90
    Orientation = otHorizontal
  end
  object lb5: TLabel
    Left = 16
    Top = 152
    Caption = 'marker (gsPoint), 30'
  end
  object qxGauge5: TqxGauge
    Left = 16
    Top = 166
    Width = 193
    Height = 17
    BGBrush.Color = clSilver
    GaugeStyle = gsPoint
    ColorStyle = csMonoColorFix
    BorderStyle = bsLowered
    BorderSpacing = 3
    MinValue = 0
    MaxValue = 100
    Zone1Limit = 60
    Zone2Limit = 80
    Position = 30
    Orientation = otHorizontal
    PointLength = 6
  end
  object lb6: TLabel
    Left = 16
    Top = 188
    Caption = 'single outline, black track'
  end
  object qxGauge6: TqxGauge
    Left = 16
    Top = 202
    Width = 193
    Height = 17
    BGBrush.Color = clBlack
    GaugeStyle = gsBar
    ColorStyle = csMultiColor
    BorderStyle = bsSingle
    BorderSpacing = 3
    MinValue = 0
    MaxValue = 100
    Zone1Limit = 60
    Zone2Limit = 80
    Position = 65
    Orientation = otHorizontal
  end
  object lbVert: TLabel
    Left = 236
    Top = 8
    Caption = 'vertical'
  end
  object qxGauge7: TqxGauge
    Left = 236
    Top = 24
    Width = 17
    Height = 150
    BGBrush.Color = clSilver
    GaugeStyle = gsBar
    ColorStyle = csMultiColor
    BorderStyle = bsLowered
    BorderSpacing = 3
    MinValue = 0
    MaxValue = 100
    Zone1Limit = 60
    Zone2Limit = 80
    Position = 85
    Orientation = otVertical
  end
  object qxGauge8: TqxGauge
    Left = 268
    Top = 24
    Width = 17
    Height = 150
    BGBrush.Color = clSilver
    GaugeStyle = gsBar
    ColorStyle = csMonoColorVar
    BorderStyle = bsRaised
    BorderSpacing = 3
    MinValue = 0
    MaxValue = 100
    Zone1Limit = 60
    Zone2Limit = 80
    Position = 50
    Orientation = otVertical
  end
end
