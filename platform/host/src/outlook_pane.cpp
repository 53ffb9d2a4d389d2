#include <qrx/IOutlookPane.h>

namespace qrx {

IOutlookPane::~IOutlookPane() = default;

void IOutlookPane::OnUpdate(IHint*) {}

void IOutlookPane::OnActivateChange(bool) {}

}  // namespace qrx
