object Form1: TForm1
  Left = 190
  Top = 111
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'TPlushComboBox Example'
  ClientHeight = 137
  ClientWidth = 377
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object PlushComboBox1: TPlushComboBox
    Left = 16
    Top = 16
    Width = 121
    Height = 27
    ItemBitmap.File = 'skins/item.bmp'
    EditBitmap.File = 'skins/editA.bmp'
    ButtonBitmap.File = 'skins/button.bmp'
    ComboStyle = ccsDropDownList
    ItemMargin = 3
    ListColor2 = 16051423
    EditMargin.CX = 14
    EditMargin.CY = 6
    ListWidth = -20
    ListPoint.X = 12
    ListPoint.Y = -3
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = 4797223
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ItemIndex = 1
    ParentFont = False
    TabOrder = 0
    Text = 'Item 2'
    Items.Strings = (
      'Item 1'
      'Item 2'
      'Long-long item 3'
      'Item 4'
      'Item 5'
      'Item 6'
      'Item 7')
  end
  object PlushComboBox2: TPlushComboBox
    Left = 176
    Top = 16
    Width = 145
    Height = 27
    ItemBitmap.File = 'skins/item.bmp'
    EditBitmap.File = 'skins/editB.bmp'
    ButtonBitmap.File = 'skins/button.bmp'
    ItemMargin = 3
    ListColor2 = 16051423
    EditMargin.CX = 14
    EditMargin.CY = 6
    ListWidth = -20
    ListPoint.X = 12
    ListPoint.Y = -3
    Color = 16579320
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = 4797223
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ItemIndex = 3
    ParentFont = False
    TabOrder = 1
    Text = 'Item 4'
    Items.Strings = (
      'Item 1'
      'Item 2'
      'Long-long item 3'
      'Item 4'
      'Item 5'
      'Item 6'
      'Item 7')
  end
  object PlushIComboBox1: TPlushIComboBox
    Left = 224
    Top = 96
    Width = 137
    Height = 27
    ComboStyle = ccsDropDownList
    ItemMargin = 3
    ListColor2 = 16051423
    EditMargin.CX = 14
    EditMargin.CY = 6
    ListWidth = -20
    ListPoint.X = 12
    ListPoint.Y = -3
    Prototype = PlushComboBox1
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = 4797223
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ItemIndex = 2
    ParentFont = False
    TabOrder = 2
    Text = 'PlushItem 3'
    PlushItems = <
      item
        Text = 'PlushItem 1'
      end
      item
        Picture.File = 'pictures/folder.ico'
        Text = 'PlushItem 2'
        Height = 38
      end
      item
        Text = 'PlushItem 3'
      end
      item
        Picture.File = 'pictures/books.ico'
        Text = 'PlushItem 4'
        Height = 22
      end
      item
        Text = 'PlushItem 5'
      end
      item
        Picture.File = 'pictures/computer.ico'
        Text = 'Big'
        Height = 70
      end>
    Items.Strings = (
      'PlushItem 1'
      'PlushItem 2'
      'PlushItem 3'
      'PlushItem 4'
      'PlushItem 5'
      'Big')
  end
  object PlushDComboBox1: TPlushDComboBox
    Left = 96
    Top = 57
    Width = 186
    Height = 27
    ItemMargin = 3
    ListColor2 = 16051423
    EditMargin.CX = 14
    EditMargin.CY = 6
    ListWidth = -20
    ListPoint.X = 12
    ListPoint.Y = -3
    Prototype = PlushComboBox2
    Color = 16579320
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = 4797223
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ParentFont = False
    TabOrder = 3
  end
  object CheckBox1: TCheckBox
    Left = 8
    Top = 62
    Width = 82
    Height = 17
    Caption = 'Small icons -'
    Checked = True
    State = cbChecked
    TabOrder = 4
    OnClick = CheckBox1Click
  end
  object PlushCComboBox1: TPlushCComboBox
    Left = 24
    Top = 96
    Width = 145
    Height = 27
    ItemMargin = 3
    ListColor2 = 16051423
    EditMargin.CX = 14
    EditMargin.CY = 6
    ListWidth = -20
    ListPoint.X = 12
    ListPoint.Y = -3
    Prototype = PlushComboBox2
    Color = 16579320
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = 4797223
    Font.Height = -12
    Font.Name = 'Segoe UI'
    Font.Style = []
    ItemIndex = 0
    ParentFont = False
    TabOrder = 5
    Text = 'custom'
    Style = [cbStandardColors, cbExtendedColors, cbSystemColors, cbIncludeNone, cbIncludeDefault, cbCustomColor, cbPrettyNames]
    DefaultColorColor = 5618687
    NoneColorColor = 655291
  end
end
