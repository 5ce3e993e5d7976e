object frmPlayground: TfrmPlayground
  Caption = 'Panel playground'
  ClientWidth = 900
  ClientHeight = 600
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  OnCreate = FormCreate
  object pnLog: TPanel
    Left = 600
    Top = 0
    Width = 300
    Height = 600
    Align = alRight
    BevelOuter = bvNone
    TabOrder = 1
    object pnLogTitle: TPanel
      Left = 0
      Top = 0
      Width = 300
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
      TabOrder = 0
    end
    object btnReset: TBitBtn
      Left = 0
      Top = 540
      Width = 300
      Height = 30
      Align = alBottom
      Caption = 'Reset the panels'
      TabOrder = 2
      OnClick = btnResetClick
    end
    object btnClear: TBitBtn
      Left = 0
      Top = 570
      Width = 300
      Height = 30
      Align = alBottom
      Caption = 'Clear the log'
      TabOrder = 3
      OnClick = btnClearClick
    end
    object memLog: TMemo
      Left = 0
      Top = 24
      Width = 300
      Height = 516
      Align = alClient
      ReadOnly = True
      ScrollBars = ssVertical
      WordWrap = False
      TabOrder = 1
      AccessibleName = 'Events, newest first'
    end
  end
  object pnArea: TPanel
    Left = 0
    Top = 0
    Width = 600
    Height = 600
    Align = alClient
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 0
    object lblHint: TLabel
      Left = 12
      Top = 8
      Width = 400
      Height = 13
      Caption = 'Drag a panel to move it; drag near one of its edges to resize it.'
    end
    object bvLimits: TBevel
      Left = 300
      Top = 40
      Width = 280
      Height = 200
      Shape = bsFrame
    end
    object lblLimits: TLabel
      Left = 310
      Top = 34
      Width = 120
      Height = 13
      Caption = ' The limits of the green panel '
    end
    object pnFree: TVxPanel
      Left = 20
      Top = 40
      Width = 200
      Height = 100
      Caption = 'Free: moves and resizes'
      Color = clSkyBlue
      TabOrder = 0
      vxBeforeMove = PanelBeforeMove
      vxBeforeResize = PanelBeforeResize
      vxAfterMove = PanelAfterMove
      vxAfterResize = PanelAfterResize
      vxWhileMoving = PanelWhileMoving
      vxWhileResizing = PanelWhileResizing
      vxLimitMoving = PanelLimitMoving
      vxLimitResizing = PanelLimitResizing
    end
    object pnLimited: TVxPanel
      Left = 320
      Top = 70
      Width = 160
      Height = 80
      Caption = 'Kept inside the frame'
      Color = clMoneyGreen
      TabOrder = 1
      vxLimitLeft = 300
      vxLimitRight = 580
      vxLimitTop = 40
      vxLimitBottom = 240
      vxBeforeMove = PanelBeforeMove
      vxBeforeResize = PanelBeforeResize
      vxAfterMove = PanelAfterMove
      vxAfterResize = PanelAfterResize
      vxWhileMoving = PanelWhileMoving
      vxWhileResizing = PanelWhileResizing
      vxLimitMoving = PanelLimitMoving
      vxLimitResizing = PanelLimitResizing
    end
    object pnSideways: TVxPanel
      Left = 20
      Top = 300
      Width = 240
      Height = 60
      Caption = 'Moves only sideways'
      Color = clCream
      TabOrder = 2
      vxAllowResize = False
      vxMoveDown = False
      vxMoveUp = False
      vxBeforeMove = PanelBeforeMove
      vxBeforeResize = PanelBeforeResize
      vxAfterMove = PanelAfterMove
      vxAfterResize = PanelAfterResize
      vxWhileMoving = PanelWhileMoving
      vxWhileResizing = PanelWhileResizing
      vxLimitMoving = PanelLimitMoving
      vxLimitResizing = PanelLimitResizing
    end
    object pnKeys: TVxPanel
      Left = 20
      Top = 470
      Width = 300
      Height = 100
      Caption = 'Arrows move me, Shift+arrows size me, Esc cancels'
      Color = 15784166
      TabOrder = 4
      TabStop = True
      vxKeyboard = True
      vxCancelOnEscape = True
      vxSnap = 10
      vxMaximumWidth = 360
      vxMaximumHeight = 160
      vxBeforeMove = PanelBeforeMove
      vxBeforeResize = PanelBeforeResize
      vxAfterMove = PanelAfterMove
      vxAfterResize = PanelAfterResize
      vxWhileMoving = PanelWhileMoving
      vxWhileResizing = PanelWhileResizing
      vxLimitMoving = PanelLimitMoving
      vxLimitResizing = PanelLimitResizing
    end
    object pnLarge: TVxPanel
      Left = 300
      Top = 300
      Width = 220
      Height = 160
      Caption = 'No smaller than 200 x 150'
      Color = 15978684
      TabOrder = 3
      vxMinimumWidth = 200
      vxMinimumHeight = 150
      vxBeforeMove = PanelBeforeMove
      vxBeforeResize = PanelBeforeResize
      vxAfterMove = PanelAfterMove
      vxAfterResize = PanelAfterResize
      vxWhileMoving = PanelWhileMoving
      vxWhileResizing = PanelWhileResizing
      vxLimitMoving = PanelLimitMoving
      vxLimitResizing = PanelLimitResizing
    end
    object pnSnaps: TVxPanel
      Left = 20
      Top = 160
      Width = 130
      Height = 70
      Caption = 'Snaps to its neighbours'
      Color = 12632319
      TabOrder = 5
      vxSnapToSiblings = 8
      vxCancelOnEscape = True
      vxBeforeMove = PanelBeforeMove
      vxBeforeResize = PanelBeforeResize
      vxAfterMove = PanelAfterMove
      vxAfterResize = PanelAfterResize
      vxWhileMoving = PanelWhileMoving
      vxWhileResizing = PanelWhileResizing
      vxLimitMoving = PanelLimitMoving
      vxLimitResizing = PanelLimitResizing
    end
    object pnShape: TVxPanel
      Left = 20
      Top = 380
      Width = 100
      Height = 70
      Caption = 'Keeps its shape'
      Color = 13434879
      TabOrder = 6
      vxSnapToSiblings = 8
      vxKeepAspectRatio = True
      vxBeforeMove = PanelBeforeMove
      vxBeforeResize = PanelBeforeResize
      vxAfterMove = PanelAfterMove
      vxAfterResize = PanelAfterResize
      vxWhileMoving = PanelWhileMoving
      vxWhileResizing = PanelWhileResizing
      vxLimitMoving = PanelLimitMoving
      vxLimitResizing = PanelLimitResizing
    end
  end
end
