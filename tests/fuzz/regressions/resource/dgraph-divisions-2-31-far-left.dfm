object F: TForm
  ClientWidth = 200
  ClientHeight = 150
  object C: TqxDGraph
    LeftMargin = -2147483648
    HorzDiv = 2147483647
    GridType = gtBoth
    ScaleText = [stBottom, stTop]
  end
end
