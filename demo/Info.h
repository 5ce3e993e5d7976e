#pragma once

// The information window: the licence terms and the notice of rights, shown modally.

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TfrmInfo : public TForm {
public:
    TMemo* Memo1 = nullptr;
    TPanel* Panel1 = nullptr;
    TBitBtn* BitBtn7 = nullptr;

    explicit TfrmInfo(TComponent* Owner);

    void PublishMembers(TPublishedMembers& Members) override;
};

extern TfrmInfo* frmInfo;
