object F: TForm
  ClientWidth = 200
  ClientHeight = 150
  object C: TqxSevenSegDisplay
    DisplayWidth = 1000000
  end
end
