object F: TForm
  ClientWidth = 200
  ClientHeight = 150
  ClientHeight = 1000000
  object C: TqxGauge
  end
end
