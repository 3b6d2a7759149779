object F: TForm
  ClientWidth = 200
  ClientHeight = 150
  object C: TqxSevenSegDisplay
    DigitWidth = 65535
  end
end
