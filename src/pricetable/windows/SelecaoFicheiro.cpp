#include "pricetable/windows/SelecaoFicheiro.h"

#include "runtime/UiServices.h"
#include "runtime/VbError.h"

namespace windows {

QString SelecionaFicheiro(const QString& Extensao) {
    try {
        return vb::Ui().ChooseSaveFile(QString(), Extensao, QString());
    } catch (const vb::Error&) {
        return {};
    }
}

}  // namespace windows
