#include "formula/frmScript.h"

#include "runtime/UiServices.h"
#include "runtime/VbError.h"

namespace {

const QString kNomeAmbiente = QStringLiteral("Ambiente");

// An engine call whose failure is passed over: the engine's error record reports it where it matters.
template <class Chamada>
void SemFalha(Chamada&& chamada) {
    try {
        chamada();
    } catch (...) {
    }
}

// After the five lines: the faulty line again with a caret under the error's column.
QString PonteiroDoErro(const vbs::ScriptError& erro) {
    if (erro.Text.isEmpty()) return {};
    return QStringLiteral("\r\n") + erro.Text + QStringLiteral("\r\n") +
           vbs::CaretLine(erro.Text, erro.Column);
}

}  // namespace

frmScript::frmScript() : mvarAmbiente(std::make_shared<cAmbiente>()) {
    m_scScript.Language(QStringLiteral("VBScript"));
    m_scScript.Timeout(10000);
    mvarAmbiente->Listener(this);
}

frmScript::~frmScript() { Desliga(); }

void frmScript::Desliga() {
    if (mvarAmbiente && mvarAmbiente->Listener() == this) mvarAmbiente->Listener(nullptr);
}

void frmScript::Ambiente(std::shared_ptr<cAmbiente> vData) {
    LargaPreparacao();
    Desliga();
    mvarAmbiente = std::move(vData);
    if (mvarAmbiente) mvarAmbiente->Listener(this);
    m_scScript.AddObject(kNomeAmbiente, mvarAmbiente);
    m_bAmbienteRegistado = true;
}

bool frmScript::FuncClearAll() {
    m_bAmbienteRegistado = false;
    LargaPreparacao();
    SemFalha([&] { m_scScript.Reset(); });
    return true;
}

void frmScript::Liberta() {
    Desliga();
    bool bReposto = false;
    if (m_oPreparacao) SemFalha([&] { bReposto = m_scScript.Restore(); });
    if (bReposto)
        m_bComoPreparado = true;
    else
        FuncClearAll();
}

void frmScript::LargaPreparacao() {
    m_oPreparacao.reset();
    m_bComoPreparado = false;
}

bool frmScript::GuardaPreparacao(const std::shared_ptr<LeiturasBiblioteca>& oLeituras) {
    LargaPreparacao();
    if (!oLeituras || !m_bAmbienteRegistado || !m_scScript.SaveRestorePoint()) return false;
    m_oPreparacao = oLeituras;
    m_bComoPreparado = true;
    return true;
}

bool frmScript::RetomaPreparacao(const std::shared_ptr<cAmbiente>& oAmbiente,
                                 const std::shared_ptr<LeiturasBiblioteca>& oLeituras) {
    if (!m_bComoPreparado || !m_oPreparacao || m_oPreparacao != oLeituras || mvarAmbiente != oAmbiente ||
        !oAmbiente)
        return false;
    oAmbiente->Listener(this);
    return true;
}

template <class Chamadas>
bool frmScript::Executa(const QString& sOperacao, Chamadas&& chamadas) {
    m_bComoPreparado = false;
    try {
        chamadas();
        return ResultadoDoScript();
    } catch (...) {
        ErroDaOperacao(sOperacao);
        return false;
    }
}

bool frmScript::FuncAddCode(const QString& sCode) {
    return Executa(QStringLiteral("FuncAddCode"), [&] { SemFalha([&] { m_scScript.AddCode(sCode); }); });
}

bool frmScript::FuncExecute(const QString& sFuncNome, const QString& sFunc, const cScript*,
                            vb::Variant& vResult) {
    return Executa(QStringLiteral("FuncExecute"), [&] {
        // A text that does not compile leaves here for the operation's own box.
        m_scScript.AddCode(sFunc);
        SemFalha([&] { vResult = m_scScript.Run(sFuncNome); });
    });
}

bool frmScript::ExpressaoExecute(const QString& sExpressao, const cScript*, vb::Variant& vResult) {
    return Executa(QStringLiteral("ExpressaoExecute"), [&] {
        if (!m_bAmbienteRegistado)
            SemFalha([&] {
                m_scScript.AddObject(kNomeAmbiente, mvarAmbiente);
                m_bAmbienteRegistado = true;
            });
        SemFalha([&] { vResult = m_scScript.Eval(sExpressao); });
    });
}

bool frmScript::ResultadoDoScript() {
    if (m_scScript.Error().Number == 0) return true;
    ScriptErrorShow();
    return false;
}

void frmScript::ScriptErrorShow() {
    const vbs::ScriptError& erro = m_scScript.Error();
    const QString sTexto =
        QStringLiteral("Decrição:        ") + erro.Description + QStringLiteral("\r\n") +
        QStringLiteral("Texto com erro:  ") + erro.Text + QStringLiteral("\r\n") +
        QStringLiteral("Erro Nº:         ") + QString::number(erro.Number) + QStringLiteral("\r\n") +
        QStringLiteral("Linha de Erro:   ") + QString::number(erro.Line) + QStringLiteral("\r\n") +
        QStringLiteral("Coluna de Erro:  ") + QString::number(erro.Column) + PonteiroDoErro(erro);
    vb::Ui().MsgBox(sTexto, vb::vbCritical | vb::vbOKOnly, QStringLiteral("Erro no Script"));
}

void frmScript::ErroDaOperacao(const QString& sOperacao) {
    QString sDescricao;
    try {
        vb::RaiseUnderSource(sOperacao);
    } catch (const vb::Error& erro) {
        sDescricao = erro.Description();
    }
    vb::Ui().MsgBox(sDescricao, vb::vbCritical | vb::vbOKOnly, sOperacao);
}

void frmScript::QuantidadeDoItemByOrdem(const QString& sOrdem, double& dQuant) {
    if (m_oListener) m_oListener->QuantidadeDoItemByOrdem(sOrdem, dQuant);
}
