#include "formula/frmScript.h"

#include "runtime/UiServices.h"
#include "runtime/VbError.h"

namespace {

const QString kNomeAmbiente = QStringLiteral("Ambiente");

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
    Desliga();
    mvarAmbiente = std::move(vData);
    if (mvarAmbiente) mvarAmbiente->Listener(this);
    m_scScript.AddObject(kNomeAmbiente, mvarAmbiente);
    m_bAmbienteRegistado = true;
}

bool frmScript::FuncClearAll() {
    m_bAmbienteRegistado = false;
    try {
        m_scScript.Reset();
    } catch (...) {
    }
    return true;
}

bool frmScript::FuncAddCode(const QString& sCode) {
    try {
        try {
            m_scScript.AddCode(sCode);
        } catch (...) {
            // The engine's error record says what went wrong.
        }
        return ResultadoDoScript();
    } catch (...) {
        ErroDaOperacao(QStringLiteral("FuncAddCode"));
        return false;
    }
}

bool frmScript::FuncExecute(const QString& sFuncNome, const QString& sFunc, const cScript*, vb::Variant& vResult) {
    try {
        // A text that does not compile leaves here for the operation's own box.
        m_scScript.AddCode(sFunc);
        try {
            vResult = m_scScript.Run(sFuncNome);
        } catch (...) {
        }
        return ResultadoDoScript();
    } catch (...) {
        ErroDaOperacao(QStringLiteral("FuncExecute"));
        return false;
    }
}

bool frmScript::ExpressaoExecute(const QString& sExpressao, const cScript*, vb::Variant& vResult) {
    try {
        if (!m_bAmbienteRegistado) {
            try {
                m_scScript.AddObject(kNomeAmbiente, mvarAmbiente);
                m_bAmbienteRegistado = true;
            } catch (...) {
            }
        }
        try {
            vResult = m_scScript.Eval(sExpressao);
        } catch (...) {
        }
        return ResultadoDoScript();
    } catch (...) {
        ErroDaOperacao(QStringLiteral("ExpressaoExecute"));
        return false;
    }
}

bool frmScript::ResultadoDoScript() {
    if (m_scScript.Error().Number == 0) return true;
    ScriptErrorShow();
    return false;
}

void frmScript::ScriptErrorShow() {
    const vbs::ScriptError& erro = m_scScript.Error();
    const QString sTexto = QStringLiteral("Decrição:        ") + erro.Description + QStringLiteral("\r\n") +
                           QStringLiteral("Texto com erro:  ") + erro.Text + QStringLiteral("\r\n") +
                           QStringLiteral("Erro Nº:         ") + QString::number(erro.Number) + QStringLiteral("\r\n") +
                           QStringLiteral("Linha de Erro:   ") + QString::number(erro.Line) + QStringLiteral("\r\n") +
                           QStringLiteral("Coluna de Erro:  ") + QString::number(erro.Column);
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
