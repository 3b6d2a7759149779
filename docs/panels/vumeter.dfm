object VuMeterPanel: TForm
  Caption = 'VU meter'
  ClientWidth = 320
  ClientHeight = 200
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  object lbStereo: TLabel
    Left = 16
    Top = 8
    Caption = 'Stereo row: left above, right below'
  end
  object qxVuMeter1: TqxVuMeter
    Left = 16
    Top = 24
    Width = 196
    Height = 20
    Orientation = voHorizontal
    LeftValue = 85
    RightValue = 80
    LedDisabledColor = clSilver
    BackGroundColor = clBlack
    ShaddowColor = clGray
    Level1Color = clLime
    Level2Color = clYellow
    Level3Color = clRed
    Level1Limit = 75
    Level2Limit = 92
    BorderMargin = 3
    CenterMargin = 4
    ExtremityMargin = 3
    LedLength = 10
    LedWidth = 5
    LedSpacing = 2
    AutoSize = False
    NumLeds = 16
    PeakShow = True
    LeftPeak = 85
    RightPeak = 80
    LeftPeakResetCount = 0
    RightPeakResetCount = 0
  end
  object lbAquaBar: TLabel
    Left = 16
    Top = 52
    Caption = '2-pixel LEDs, one colour: bar'
  end
  object qxVuMeter2: TqxVuMeter
    Left = 16
    Top = 68
    Width = 196
    Height = 25
    Orientation = voHorizontal
    LeftValue = 85
    RightValue = 80
    LedDisabledColor = clSilver
    BackGroundColor = clBlack
    ShaddowColor = clGray
    Level1Color = clAqua
    Level2Color = clAqua
    Level3Color = clAqua
    Level1Limit = 75
    Level2Limit = 92
    BorderMargin = 3
    CenterMargin = 4
    ExtremityMargin = 3
    LedLength = 2
    LedWidth = 5
    LedSpacing = 1
    AutoSize = False
    NumLeds = 16
    PeakShow = True
    LeftPeak = 85
    RightPeak = 80
    LeftPeakResetCount = 0
    RightPeakResetCount = 0
  end
  object lbAquaSpot: TLabel
    Left = 16
    Top = 101
    Caption = 'The same as a spot'
  end
  object qxVuMeter3: TqxVuMeter
    Left = 16
    Top = 117
    Width = 196
    Height = 25
    Orientation = voHorizontal
    GraphType = gtSpot
    LeftValue = 85
    RightValue = 80
    LedDisabledColor = clSilver
    BackGroundColor = clBlack
    ShaddowColor = clGray
    Level1Color = clAqua
    Level2Color = clAqua
    Level3Color = clAqua
    Level1Limit = 75
    Level2Limit = 92
    BorderMargin = 3
    CenterMargin = 4
    ExtremityMargin = 3
    LedLength = 2
    LedWidth = 5
    LedSpacing = 1
    AutoSize = False
    NumLeds = 16
    PeakShow = True
    LeftPeak = 85
    RightPeak = 80
    LeftPeakResetCount = 0
    RightPeakResetCount = 0
  end
  object lbMono: TLabel
    Left = 16
    Top = 150
    Caption = 'Mono left, spot, green between 45 and 55'
  end
  object qxVuMeter4: TqxVuMeter
    Left = 16
    Top = 166
    Width = 196
    Height = 17
    MeterType = vtMonoL
    Orientation = voHorizontal
    GraphType = gtSpot
    LeftValue = 85
    RightValue = 80
    LedDisabledColor = clSilver
    BackGroundColor = clBlack
    ShaddowColor = clGray
    Level1Color = clRed
    Level2Color = clLime
    Level3Color = clRed
    Level1Limit = 45
    Level2Limit = 55
    BorderMargin = 3
    CenterMargin = 4
    ExtremityMargin = 3
    LedLength = 2
    LedWidth = 5
    LedSpacing = 0
    AutoSize = False
    NumLeds = 16
    PeakShow = True
    LeftPeak = 85
    RightPeak = 80
    LeftPeakResetCount = 0
    RightPeakResetCount = 0
  end
  object lbColumn: TLabel
    Left = 232
    Top = 8
    Caption = 'Stereo column'
  end
  object qxVuMeterSliders: TqxVuMeter
    Left = 256
    Top = 24
    Width = 25
    Height = 145
    LeftValue = 75
    RightValue = 75
    LedDisabledColor = clSilver
    BackGroundColor = clBlack
    ShaddowColor = clGray
    Level1Color = clLime
    Level2Color = clYellow
    Level3Color = clRed
    Level1Limit = 75
    Level2Limit = 92
    BorderMargin = 3
    CenterMargin = 4
    ExtremityMargin = 3
    LedLength = 4
    LedWidth = 7
    LedSpacing = 1
    AutoSize = False
    NumLeds = 16
    PeakShow = True
    LeftPeak = 75
    RightPeak = 75
    LeftPeakResetCount = 0
    RightPeakResetCount = 0
  end
end
