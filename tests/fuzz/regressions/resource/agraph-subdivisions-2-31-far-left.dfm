object F: TForm
  ClientWidth = 200
  ClientHeight = 150
  object C: TqxAGraph
    LeftMargin = -2147483648
    TopMargin = -2147483648
    HorzDiv = 2147483647
    VertDiv = 2147483647
    GridType = gtBoth
    GridSubDiv = sdBoth
  end
end
