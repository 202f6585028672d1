#include "pricetable/windows/RelatorioErro.h"

#include "runtime/UiServices.h"

namespace windows {

void MostraErro(const vb::Error& error, const QString& handler) {
    const QString source = error.Source().isEmpty() ? handler : error.Source();
    const QString text = error.Description() + QStringLiteral("\n\nErro: ") +
                         QString::number(error.Number()) + QStringLiteral("\nOrigem: ") + source;
    vb::Ui().MsgBox(text, vb::vbCritical, QStringLiteral("Velmora"));
}

}  // namespace windows
