#include "formula/frmScript.h"

#include "formula/LeiturasBiblioteca.h"
#include "formula/cScript.h"
#include "runtime/UiServices.h"
#include "runtime/VbError.h"

namespace {

const QString kNomeAmbiente = QStringLiteral("Ambiente");
// Past this many names known, the host starts knowing them again.
constexpr qsizetype kMaxFormulasConhecidas = 4096;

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
    return Funcao(sFuncNome, sFunc, nullptr, vResult);
}

bool frmScript::ExpressaoExecute(const QString& sExpressao, const cScript*, vb::Variant& vResult) {
    return Expressao(sExpressao, nullptr, vResult);
}

std::shared_ptr<frmScript::Formula> frmScript::FormulaLida(const QString& sNome, cScript& oScript) {
    const std::shared_ptr<LeiturasBiblioteca>& oLeituras = oScript.Leituras();
    if (oLeituras && oLeituras == m_oLeiturasFormulas)
        if (const std::shared_ptr<Formula>* conhecida = m_formulas.Find(sNome))
            // Unless a text was stored anew for the name since.
            if (vb::SameString(*(*conhecida)->pLido, (*conhecida)->sTexto)) return *conhecida;
    return FormulaNova(sNome, oScript);
}

// A name not seen in this string: another string of the same name (the sheet's lines are read
// anew for every product) takes the formula known under it.
std::shared_ptr<frmScript::Formula> frmScript::FormulaNova(const QString& sNome, cScript& oScript) {
    const std::shared_ptr<LeiturasBiblioteca>& oLeituras = oScript.Leituras();
    if (oLeituras != m_oLeiturasFormulas || m_formulasPorNome.size() >= kMaxFormulasConhecidas) {
        m_formulas.Clear();
        m_formulasPorNome.clear();
        m_oLeiturasFormulas = oLeituras;
    }
    if (oLeituras) {
        const std::shared_ptr<Formula> igual = m_formulasPorNome.value(sNome);
        if (igual && vb::SameString(*igual->pLido, igual->sTexto)) {
            m_formulas.Put(sNome, igual);
            return igual;
        }
    }
    auto oFormula = std::make_shared<Formula>();
    oFormula->sNome = sNome;
    oFormula->sTexto = oScript.Ler(sNome);
    if (oLeituras && (oFormula->pLido = oLeituras->Texto(sNome))) {
        m_formulas.Put(sNome, oFormula);
        m_formulasPorNome.insert(sNome, oFormula);
    }
    return oFormula;
}

bool frmScript::FormulaExecute(Formula& oFormula, vb::Variant& vResult) {
    return oFormula.sTexto.isEmpty() ? Expressao(oFormula.sNome, &oFormula, vResult)
                                     : Funcao(oFormula.sNome, oFormula.sTexto, &oFormula, vResult);
}

bool frmScript::Funcao(const QString& sFuncNome, const QString& sFunc, Formula* oFormula,
                       vb::Variant& vResult) {
    return Executa(QStringLiteral("FuncExecute"), [&] {
        // A text that does not compile leaves here for the operation's own box.
        m_scScript.AddCode(sFunc, oFormula ? &oFormula->codigo : nullptr);
        SemFalha([&] { vResult = m_scScript.Run(sFuncNome, {}, oFormula ? &oFormula->chamada : nullptr); });
    });
}

bool frmScript::Expressao(const QString& sExpressao, Formula* oFormula, vb::Variant& vResult) {
    return Executa(QStringLiteral("ExpressaoExecute"), [&] {
        if (!m_bAmbienteRegistado)
            SemFalha([&] {
                m_scScript.AddObject(kNomeAmbiente, mvarAmbiente);
                m_bAmbienteRegistado = true;
            });
        SemFalha([&] { vResult = m_scScript.Eval(sExpressao, oFormula ? &oFormula->chamada : nullptr); });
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
