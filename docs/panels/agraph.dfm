object AGraphPanel: TForm
  Caption = 'Analog graphs'
  ClientWidth = 456
  ClientHeight = 400
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object Demo: TqxAGraph
    Left = 16
    Top = 8
    Width = 425
    Height = 169
    ValuePosition = vpFullWidth
    LeftMargin = 35
    VertDiv = 5
  end
  object Scales: TqxAGraph
    Left = 16
    Top = 185
    Width = 425
    Height = 207
    GridSubDiv = sdBoth
    BGColor = clWhite
    CTL3D = False
    Border = btSingle
    GraphColor = clNavy
    GridStyle = psSolid
    GridColor = clTeal
    LeftMargin = 48
    RightMargin = 48
    TopMargin = 20
    BottomMargin = 20
    HorzMinVal = -6
    HorzMaxVal = 0
    HorzUnit = 'h'
    HorzDiv = 6
    ShowVertLimit = True
    VertLimitColor = clYellow
    VertMinLimit = 10
    VertMaxLimit = 90
    VertUnit = '%'
    VertDecNum = 0
    VertDiv = 4
    ScaleText = [stUseHMinMax, stUseVMinMax, stLeft, stRight, stBottom, stTop]
    TextColor = clNavy
    RangeMarker = True
    RangeStart = 40
    RangeStop = 90
    MarkerColor = clFuchsia
  end
end
