object F: TForm
  ClientWidth = 200
  ClientHeight = 150
  object C: TqxVuMeter
    AutoSize = True
    NumLeds = 1000
    LedLength = 1000
  end
end
