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
end
