object Panel: TForm
  Caption = 'A panel from a resource'
  ClientWidth = 248
  ClientHeight = 132
  OnCreate = PanelCreate
  object Display: TqxSevenSegDisplay
    Left = 16
    Top = 16
    DigitCount = 3
    DigitWidth = 24
    SegmentOnColor = clLime
    SegmentOffColor = $00003000
    BGColor = clBlack
  end
  object Gauge: TqxGauge
    Left = 112
    Top = 16
    Width = 120
    Height = 32
    ColorStyle = csMonoColorVar
  end
  object Level: TTrackBar
    Left = 8
    Top = 60
    Width = 232
    Height = 33
    Max = 100
    Frequency = 10
    TickMarks = tmBottomRight
    OnChange = LevelChange
  end
  object Reset: TButton
    Left = 16
    Top = 99
    Width = 80
    Height = 25
    Caption = 'Reset'
    OnClick = ResetClick
  end
end
