object frmMain: TfrmMain
  Left = 299
  Top = 228
  Caption = 'VEvEvozevUduv Demo'
  ClientWidth = 792
  ClientHeight = 573
  Color = clBtnFace
  Constraints.MinWidth = 800
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  OnClose = FormClose
  OnCreate = FormCreate
  object Panel3: TPanel
    Left = 0
    Top = 0
    Width = 792
    Height = 153
    Align = alTop
    BevelOuter = bvNone
    Color = clCream
    TabOrder = 2
    object Bevel1: TBevel
      Left = 16
      Top = 8
      Width = 153
      Height = 137
      Shape = bsFrame
      AccessibleName = 'Expand/Shrink Size'
    end
    object Label1: TLabel
      Left = 32
      Top = 0
      Width = 121
      Height = 13
      Caption = ' Expand/Shrink Size '
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Bevel2: TBevel
      Left = 184
      Top = 8
      Width = 153
      Height = 137
      Shape = bsFrame
      AccessibleName = 'Cell Size'
    end
    object Label2: TLabel
      Left = 200
      Top = 0
      Width = 54
      Height = 13
      Caption = ' Cell Size'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label3: TLabel
      Left = 200
      Top = 48
      Width = 31
      Height = 13
      Caption = 'Width:'
      FocusControl = Edit1
    end
    object Label4: TLabel
      Left = 200
      Top = 96
      Width = 34
      Height = 13
      Caption = 'Height:'
      FocusControl = Edit2
    end
    object Bevel3: TBevel
      Left = 352
      Top = 8
      Width = 441
      Height = 137
      Shape = bsFrame
      AccessibleName = 'Cell Properties'
    end
    object Label5: TLabel
      Left = 368
      Top = 0
      Width = 246
      Height = 13
      Caption = ' Cell Properties - special for VEvEvozevUduv!'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clRed
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Label6: TLabel
      Left = 360
      Top = 16
      Width = 50
      Height = 13
      Caption = 'Align: Text'
      FocusControl = cmbHText
    end
    object Label7: TLabel
      Left = 424
      Top = 16
      Width = 37
      Height = 13
      Caption = 'Number'
      FocusControl = cmbHNr
    end
    object Label15: TLabel
      Left = 496
      Top = 16
      Width = 34
      Height = 13
      Caption = 'Default'
      FocusControl = cmbHDef
    end
    object Label16: TLabel
      Left = 360
      Top = 116
      Width = 45
      Height = 13
      Caption = 'Ident Left'
      FocusControl = edtLIdent
    end
    object Label17: TLabel
      Left = 470
      Top = 116
      Width = 25
      Height = 13
      Caption = 'Right'
      FocusControl = edtRIdent
    end
    object Label8: TLabel
      Left = 651
      Top = 16
      Width = 34
      Height = 13
      Caption = 'Default'
    end
    object Label9: TLabel
      Left = 695
      Top = 16
      Width = 42
      Height = 13
      Caption = 'Selected'
    end
    object Label11: TLabel
      Left = 744
      Top = 16
      Width = 41
      Height = 13
      Caption = 'Focused'
    end
    object Label12: TLabel
      Left = 582
      Top = 48
      Width = 40
      Height = 13
      Caption = 'Bk Color'
    end
    object Label14: TLabel
      Left = 584
      Top = 80
      Width = 21
      Height = 13
      Caption = 'Font'
    end
    object BitBtn1: TBitBtn
      Left = 24
      Top = 52
      Width = 40
      Height = 25
      Caption = '- Col'
      TabOrder = 0
      OnClick = BitBtn1Click
    end
    object BitBtn2: TBitBtn
      Left = 120
      Top = 52
      Width = 41
      Height = 25
      Caption = '+ Col'
      TabOrder = 1
      OnClick = BitBtn2Click
    end
    object BitBtn3: TBitBtn
      Left = 72
      Top = 24
      Width = 40
      Height = 25
      Caption = '- Row'
      TabOrder = 2
      OnClick = BitBtn3Click
    end
    object BitBtn4: TBitBtn
      Left = 72
      Top = 80
      Width = 40
      Height = 25
      Caption = '+ Row'
      TabOrder = 3
      OnClick = BitBtn4Click
    end
    object ckFixed: TCheckBox
      Left = 32
      Top = 112
      Width = 129
      Height = 17
      Caption = 'Operate on Headers'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 4
    end
    object Edit1: TEdit
      Left = 264
      Top = 44
      Width = 41
      Height = 21
      TabOrder = 5
      Text = '64'
      OnChange = Edit1Change
    end
    object Edit2: TEdit
      Left = 264
      Top = 92
      Width = 41
      Height = 21
      TabOrder = 6
      Text = '24'
      OnChange = Edit2Change
    end
    object UpDown1: TUpDown
      Left = 305
      Top = 44
      Width = 15
      Height = 21
      Associate = Edit1
      Position = 64
      TabOrder = 7
    end
    object UpDown2: TUpDown
      Left = 305
      Top = 92
      Width = 15
      Height = 21
      Associate = Edit2
      Position = 24
      TabOrder = 8
    end
    object cmbHText: TComboBox
      Left = 360
      Top = 32
      Width = 57
      Height = 21
      Style = csDropDownList
      TabOrder = 9
      Items.Strings = (
        'Left'
        'Right'
        'Center')
      AccessibleName = 'Align text horizontally'
    end
    object cmbVText: TComboBox
      Left = 360
      Top = 56
      Width = 57
      Height = 21
      Style = csDropDownList
      TabOrder = 10
      Items.Strings = (
        'Top'
        'Middle'
        'Bottom')
      AccessibleName = 'Align text vertically'
    end
    object cmbHNr: TComboBox
      Left = 424
      Top = 32
      Width = 57
      Height = 21
      Style = csDropDownList
      TabOrder = 11
      Items.Strings = (
        'Left'
        'Right'
        'Center')
      AccessibleName = 'Align numbers horizontally'
    end
    object cmbVNr: TComboBox
      Left = 424
      Top = 56
      Width = 57
      Height = 21
      Style = csDropDownList
      TabOrder = 12
      Items.Strings = (
        'Top'
        'Middle'
        'Bottom')
      AccessibleName = 'Align numbers vertically'
    end
    object cmbHDef: TComboBox
      Left = 488
      Top = 32
      Width = 57
      Height = 21
      Style = csDropDownList
      TabOrder = 13
      Items.Strings = (
        'Left'
        'Right'
        'Center')
      AccessibleName = 'Default alignment horizontally'
    end
    object cmbVDef: TComboBox
      Left = 488
      Top = 56
      Width = 57
      Height = 21
      Style = csDropDownList
      TabOrder = 14
      Items.Strings = (
        'Top'
        'Middle'
        'Bottom')
      AccessibleName = 'Default alignment vertically'
    end
    object ckDisabled: TCheckBox
      Left = 360
      Top = 88
      Width = 185
      Height = 17
      Caption = 'Cell Disabled'
      TabOrder = 15
    end
    object edtLIdent: TEdit
      Left = 416
      Top = 112
      Width = 33
      Height = 21
      TabOrder = 16
      Text = '2'
    end
    object UpDown3: TUpDown
      Left = 449
      Top = 112
      Width = 15
      Height = 21
      Associate = edtLIdent
      Position = 2
      TabOrder = 17
    end
    object edtRIdent: TEdit
      Left = 504
      Top = 112
      Width = 33
      Height = 21
      TabOrder = 18
      Text = '2'
    end
    object UpDown4: TUpDown
      Left = 537
      Top = 112
      Width = 15
      Height = 21
      Associate = edtRIdent
      Position = 2
      TabOrder = 19
    end
    object BitBtn5: TBitBtn
      Left = 648
      Top = 112
      Width = 131
      Height = 25
      Caption = 'Set Selected Cell(s)'
      ModalResult = 1
      TabOrder = 20
      OnClick = BitBtn5Click
      Glyph = 'check'
      NumGlyphs = 2
    end
    object pnColorDef: TPanel
      Left = 648
      Top = 43
      Width = 41
      Height = 22
      BevelInner = bvRaised
      Color = clWhite
      TabOrder = 21
      TabStop = True
      OnClick = SelectColor
      AccessibleName = 'Default Bk Color'
    end
    object pnColorSel: TPanel
      Left = 696
      Top = 43
      Width = 41
      Height = 22
      BevelInner = bvRaised
      Color = 15978684
      TabOrder = 22
      TabStop = True
      OnClick = SelectColor
      AccessibleName = 'Selected Bk Color'
    end
    object pnColorFocus: TPanel
      Left = 744
      Top = 43
      Width = 41
      Height = 22
      BevelInner = bvRaised
      Color = 16311513
      TabOrder = 23
      TabStop = True
      OnClick = SelectColor
      AccessibleName = 'Focused Bk Color'
    end
    object pnFontDef: TPanel
      Left = 648
      Top = 75
      Width = 41
      Height = 22
      BevelOuter = bvNone
      Caption = 'Click!'
      TabOrder = 24
      TabStop = True
      OnClick = SelectFont
      AccessibleName = 'Default Font'
    end
    object pnFontSel: TPanel
      Left = 696
      Top = 75
      Width = 41
      Height = 22
      BevelOuter = bvNone
      Caption = 'Click!'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 25
      TabStop = True
      OnClick = SelectFont
      AccessibleName = 'Selected Font'
    end
    object pnFontFocus: TPanel
      Left = 744
      Top = 75
      Width = 41
      Height = 22
      BevelOuter = bvNone
      Caption = 'Click!'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 26
      TabStop = True
      OnClick = SelectFont
      AccessibleName = 'Focused Font'
    end
  end
  object Panel2: TPanel
    Left = 0
    Top = 153
    Width = 353
    Height = 420
    Align = alLeft
    BevelOuter = bvNone
    Color = clSkyBlue
    TabOrder = 1
    object VxStringGrid1: VEvEvozevUduv
      Left = 0
      Top = 0
      Width = 353
      Height = 420
      Align = alClient
      BorderStyle = bsNone
      Color = clCream
      Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goEditing]
      TabOrder = 0
      AccessibleName = 'Demo grid'
    end
  end
  object Panel1: TPanel
    Left = 353
    Top = 153
    Width = 439
    Height = 420
    Align = alClient
    BevelOuter = bvNone
    Color = clCream
    TabOrder = 0
    object Panel4: TPanel
      Left = 0
      Top = 0
      Width = 439
      Height = 336
      Align = alClient
      BevelOuter = bvNone
      Caption = 'Panel4'
      TabOrder = 0
      AccessibleName = 'Description and code'
      object Memo2: TMemo
        Left = 0
        Top = 0
        Width = 439
        Height = 89
        Align = alTop
        BorderStyle = bsNone
        Color = clCream
        Lines.Strings = (
          'This is a DEMO for the the C++ Builder/Delphi component VEvEvozevUduv. The program '
          'allows you to test all features of the grid (left to this text). '
          ''
          'Hint: To select more cells keep Shift pressed while moving with the arrows inside the grid.'
          ''
          'For more information click info or visit our webpage.'
          '')
        ReadOnly = True
        TabOrder = 1
        AccessibleName = 'About this demo'
      end
      object Memo1: TMemo
        Left = 0
        Top = 89
        Width = 439
        Height = 247
        Align = alClient
        BorderStyle = bsNone
        Color = clBtnFace
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Courier New'
        Font.Style = []
        Lines.Strings = (
          'Below is the code that is executed when pressing the '
          '"Set Selected Cell(s)" button:'
          ''
          '--'
          'for (int row = VxStringGrid1->Selection.Top; row <= VxStringGrid1->Selection.Bottom; row++)'
          '  for (int col = VxStringGrid1->Selection.Left; col <= VxStringGrid1->Selection.Right; col++)'
          '    if (col >= 0 && row >= 0)'
          '    {'
          '      TVXGridCellDefinition *def = new TVXGridCellDefinition();'
          '      TVXGridCellDefinition *old = VxStringGrid1->GetCellDefinition(col, row);'
          '      // alignment properties'
          '      def->Align = cmbHDef->ItemIndex;'
          '      def->VAlign = cmbVDef->ItemIndex;'
          '      def->AlignNumber = cmbHNr->ItemIndex;'
          '      def->AlignVNumber = cmbVNr->ItemIndex;'
          '      def->AlignText = cmbHText->ItemIndex;'
          '      def->AlignVText = cmbVText->ItemIndex;'
          '      // colour and font'
          '      def->DefaultColor = pnColorDef->Color;'
          '      def->SelectedColor = pnColorSel->Color;'
          '      def->FocusedColor = pnColorFocus->Color;'
          '      def->DefaultText->Assign(pnFontDef->Font);'
          '      def->SelectedText->Assign(pnFontSel->Font);'
          '      def->FocusedText->Assign(pnFontFocus->Font);'
          '      // the others'
          '      def->RightAlignSpacing = edtRIdent->Text.ToIntDef(0);'
          '      def->LeftAlignSpacing = edtLIdent->Text.ToIntDef(0);'
          '      def->Disable = ckDisabled->Checked;'
          '      // assign the definition to the cell'
          '      VxStringGrid1->AssignCellDefinition(col, row, def);'
          '      // delete the old definition to avoid memory leaks'
          '      if (old && VxStringGrid1->CellDefinitionReferences(old) == 0)'
          '        delete old;'
          '    }'
          '--')
        ParentFont = False
        ReadOnly = True
        WordWrap = False
        TabOrder = 0
        AccessibleName = 'Code of Set Selected Cell(s)'
      end
    end
    object Panel5: TPanel
      Left = 0
      Top = 336
      Width = 439
      Height = 84
      Align = alBottom
      BevelOuter = bvNone
      Color = clCream
      TabOrder = 1
      object BitBtn6: TBitBtn
        Left = 8
        Top = 9
        Width = 75
        Height = 65
        Caption = 'WebPage'
        TabOrder = 0
        OnClick = BitBtn6Click
        Glyph = 'globe'
        Layout = blGlyphBottom
      end
      object BitBtn7: TBitBtn
        Left = 360
        Top = 9
        Width = 75
        Height = 65
        Caption = 'Close'
        ModalResult = 1
        TabOrder = 1
        OnClick = BitBtn7Click
        Glyph = 'door'
        Layout = blGlyphBottom
      end
      object BitBtn8: TBitBtn
        Left = 90
        Top = 9
        Width = 75
        Height = 65
        Caption = 'Buy It!'
        TabOrder = 2
        OnClick = BitBtn8Click
        Glyph = 'moneybag'
        Layout = blGlyphBottom
      end
      object BitBtn9: TBitBtn
        Left = 173
        Top = 9
        Width = 75
        Height = 65
        Caption = 'Info'
        TabOrder = 3
        OnClick = BitBtn9Click
        Glyph = 'question'
        Layout = blGlyphBottom
      end
    end
  end
  object FontDialog1: TFontDialog
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
  end
  object ColorDialog1: TColorDialog
  end
end
