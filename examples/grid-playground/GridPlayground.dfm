object frmGridPlayground: TfrmGridPlayground
  Caption = 'Grid Playground'
  ClientWidth = 1000
  ClientHeight = 640
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  OnCreate = FormCreate
  object pnMain: TPanel
    Left = 0
    Top = 0
    Width = 740
    Height = 640
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 0
    object pnHint: TPanel
      Left = 0
      Top = 0
      Width = 740
      Height = 40
      Align = alTop
      BevelOuter = bvNone
      TabOrder = 1
      object lblHintSizing: TLabel
        Left = 8
        Top = 6
        Width = 420
        Height = 13
        Caption = 'Drag the line between two headings to size a column or row; double-click it to fit.'
      end
      object lblHintMoving: TLabel
        Left = 8
        Top = 22
        Width = 420
        Height = 13
        Caption = 'Drag a heading to move its column or row. Type to edit; Tab and Shift+Tab walk the cells.'
      end
    end
    object grdCells: VEvEvozevUduv
      Left = 0
      Top = 40
      Width = 740
      Height = 600
      Align = alClient
      ColCount = 20
      RowCount = 1000000
      Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected, goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goAlwaysShowEditor]
      TabOrder = 0
      ColWidths = (
        56
        160
        80
        40
        64
        72
        24
        24
        24
        24
        24
        24
        80
        48
        64
        40
        64
        24
        64
        104)
      OnTopLeftChanged = GridTopLeftChanged
      OnGetEditText = GridGetEditText
      OnSetEditText = GridSetEditText
      OnColumnMoved = GridColumnMoved
      OnRowMoved = GridRowMoved
      OnMouseMove = GridMouseMove
      OnMouseUp = GridMouseUp
    end
  end
  object pnSide: TPanel
    Left = 740
    Top = 0
    Width = 260
    Height = 640
    Align = alRight
    BevelOuter = bvNone
    TabOrder = 1
    object pnOptionsTitle: TPanel
      Left = 0
      Top = 0
      Width = 260
      Height = 24
      Align = alTop
      BevelOuter = bvNone
      Caption = 'Options'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 0
    end
    object pnOptions: TPanel
      Left = 0
      Top = 24
      Width = 260
      Height = 118
      Align = alTop
      BevelOuter = bvNone
      TabOrder = 1
      object ckSizing: TCheckBox
        Left = 12
        Top = 6
        Width = 236
        Height = 17
        Caption = 'Size columns and rows'
        Checked = True
        TabOrder = 0
        OnClick = OptionBoxClick
      end
      object ckMoving: TCheckBox
        Left = 12
        Top = 28
        Width = 236
        Height = 17
        Caption = 'Move columns and rows'
        Checked = True
        TabOrder = 1
        OnClick = OptionBoxClick
      end
      object ckTabs: TCheckBox
        Left = 12
        Top = 50
        Width = 236
        Height = 17
        Caption = 'Tab between cells'
        Checked = True
        TabOrder = 2
        OnClick = OptionBoxClick
      end
      object ckAlwaysEditor: TCheckBox
        Left = 12
        Top = 72
        Width = 236
        Height = 17
        Caption = 'Always show the editor'
        Checked = True
        TabOrder = 3
        OnClick = OptionBoxClick
      end
      object ckFocusSelected: TCheckBox
        Left = 12
        Top = 94
        Width = 236
        Height = 17
        Caption = 'Draw the focused cell selected'
        Checked = True
        TabOrder = 4
        OnClick = OptionBoxClick
      end
    end
    object pnLogTitle: TPanel
      Left = 0
      Top = 142
      Width = 260
      Height = 24
      Align = alTop
      BevelOuter = bvNone
      Caption = 'Events, newest first'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 2
    end
    object btnClear: TBitBtn
      Left = 0
      Top = 610
      Width = 260
      Height = 30
      Align = alBottom
      Caption = 'Clear the log'
      TabOrder = 4
      OnClick = btnClearClick
    end
    object memLog: TMemo
      Left = 0
      Top = 166
      Width = 260
      Height = 444
      Align = alClient
      ReadOnly = True
      ScrollBars = ssVertical
      WordWrap = False
      TabOrder = 3
    end
  end
end
