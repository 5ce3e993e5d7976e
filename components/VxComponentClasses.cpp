#include "VxComponentClasses.h"

#include "Published.h"
#include "VxPanel.h"
#include "VxStringGrid.h"

namespace Vxcomponentclasses {

void RegisterPublished()
{
    Vxpanel::RegisterPublished();
    Vxstringgrid::RegisterPublished();
}

}

// Every program that links the components links this object too (see components/CMakeLists.txt),
// so the one static object here always runs, and all it does is name the family's source to the
// platform, which calls it on its own first lookup.
extern "C" const bool VxComponentClassSource = (AddPublishedClassSource(&Vxcomponentclasses::RegisterPublished), true);
