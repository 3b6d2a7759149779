object F: TForm
  ClientWidth = 260
  ClientHeight = 220
  object Meter: TqxVuMeter
    Left = 4
    AutoSize = True
    NumLeds = 20
    PositionLeft = 70
  end
  object Gauge: TqxGauge
    Left = 40
    Top = 4
    Position = 30
  end
  object Digits: TqxSevenSegDisplay
    Left = 40
    Top = 40
    DigitCount = 6
    ValueInt = -1234
  end
  object Selector: TqxCommutator
    Left = 40
    Top = 120
    RowCount = 5
    SwitchIndex = 3
  end
end
