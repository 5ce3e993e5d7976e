/*
 * Links the information window's three controls to the names the form reader looks up.
 */
#include "Info.h"

#include "Published.h"

TfrmInfo* frmInfo = nullptr;

TfrmInfo::TfrmInfo(TComponent* Owner) : TForm(Owner) {}

void TfrmInfo::PublishMembers(TPublishedMembers& Members)
{
    Members.Field("Memo1", Memo1);
    Members.Field("Panel1", Panel1);
    Members.Field("BitBtn7", BitBtn7);
}
