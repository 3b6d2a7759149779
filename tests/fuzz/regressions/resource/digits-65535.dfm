object F: TForm
  ClientWidth = 200
  ClientHeight = 150
  object C: TqxSevenSegDisplay
    DigitCount = 65535
  end
end
