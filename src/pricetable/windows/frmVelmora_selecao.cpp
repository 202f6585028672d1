// The selection fields of the main window: look-ups in the list dialog, the checks of the codes
// when the focus leaves a field, clearing, and the analysis map's launch.
#include "pricetable/windows/ConsultasVelmora.h"
#include "pricetable/windows/DialogoLista.h"
#include "pricetable/windows/MapaAnalise.h"
#include "pricetable/windows/RelatorioErro.h"
#include "pricetable/windows/frmVelmora.h"
#include "pricetable/Tools.h"
#include "runtime/Conversions.h"

#include <QLabel>

namespace windows {

void frmVelmora::btLista_Click(int Index) {
    DialogoLista lista(this);
    QString ligacao;
    mybd->LigacaoGet(ligacao);
    lista.Ligacao(QSqlDatabase::database(ligacao, false));
    campo(Index).SetFocus();
    switch (Index) {
        case 0:
            lista.Titulo(QStringLiteral("Grupos"));
            lista.Consulta(ConsultasVelmora::ListaGrupos(mybd->Dialect()));
            break;
        case 1:
            lista.Titulo(QStringLiteral("Famílias"));
            lista.Consulta(ConsultasVelmora::ListaFamilias(mybd->Dialect(), campo(0).Valor()));
            break;
        case 3:
            lista.Titulo(QStringLiteral("Sub Famílias"));
            lista.Consulta(ConsultasVelmora::ListaSubFamilias(mybd->Dialect(), campo(0).Valor(), campo(1).Valor()));
            break;
        default: break;
    }
    lista.Tamanho(4500);
    lista.Carrega();
    lista.Colunas().Item(1).Width(1000);
    lista.Colunas().Item(2).Width(3000);
    const QString codigo = lista.Mostra();
    if (codigo.isEmpty()) {
        campo(Index).SetFocus();
        return;
    }
    campo(Index).Valor(codigo);
    campo(Index).InicioSelecao(0);
    campo(Index).TamanhoSelecao(static_cast<int>(codigo.size()));
    campo(Index).SetFocus();
    Tools::EnviaTeclas(QStringLiteral("{TAB}"));
}

void frmVelmora::Validate(int Index, bool& Cancel) {
    Protegido([&] {
        // A code that the ERP does not know: the message, the description cleared, the focus kept.
        auto verifica = [&](const std::optional<QString>& descricao, const QString& mensagem) {
            if (!descricao) {
                Tools::Mensagem(QString(), mensagem, 2);
                Tit(Index).clear();
                campo(Index).SetFocus();
                Cancel = true;
            } else {
                Tit(Index).setText(*descricao);
                Cancel = false;
            }
        };
        const bool preenchido = !campo(Index).Valor().trimmed().isEmpty();
        switch (Index) {
            case 0:
                if (preenchido)
                    verifica(ConsultasVelmora::Grupo(*mybd, campo(0).Valor()), QStringLiteral("Grupo não existente!"));
                campo(1).Valor(QString());
                campo(3).Valor(QString());
                Tit(1).clear();
                Tit(3).clear();
                break;
            case 1:
                if (preenchido)
                    verifica(ConsultasVelmora::Familia(*mybd, campo(0).Valor(), campo(1).Valor()),
                             QStringLiteral("Família não existente!"));
                campo(3).Valor(QString());
                Tit(3).clear();
                break;
            case 3:
                if (preenchido)
                    verifica(ConsultasVelmora::SubFamilia(*mybd, campo(0).Valor(), campo(1).Valor(), campo(3).Valor()),
                             QStringLiteral("Sub Família não existente!"));
                break;
            default: break;
        }
    });
}

void frmVelmora::btCancelar_Click() {
    LimparForm();
    campo(0).SetFocus();
}

void frmVelmora::btMapa_Click() {
    DadosMapaAnalise dados;
    dados.mybd = mybd;
    dados.rsValores = rsValores;
    dados.Margem = vb::CCur(vb::Variant(campo(2).Valor()));
    dados.sGrupo = Tit(0).text();
    dados.sFamilia = Tit(1).text();
    dados.sSubFamilia = Tit(3).text();
    AbreMapaAnalise(this, dados);
}

}  // namespace windows
