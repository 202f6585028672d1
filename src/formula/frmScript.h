#pragma once
// The invisible host of the script engine: compiles the formula library, runs library functions
// and inline expressions against the environment registered as "Ambiente", reports script errors
// in message boxes and relays the environment's item-quantity request to its owner.
#include <QHash>
#include <QString>
#include <memory>

#include "formula/cAmbiente.h"
#include "formula/frmScriptEvents.h"
#include "runtime/Variant.h"
#include "script/RecentTexts.h"
#include "script/ScriptControl.h"

class cScript;
class LeiturasBiblioteca;

class frmScript : private cAmbienteEvents {
  public:
    frmScript();
    ~frmScript() override;
    frmScript(const frmScript&) = delete;
    frmScript& operator=(const frmScript&) = delete;

    void Listener(frmScriptEvents* oListener) { m_oListener = oListener; }

    // Holds the environment, listens to it and registers it with the engine; a failing
    // registration reaches the caller.
    void Ambiente(std::shared_ptr<cAmbiente> vData);
    const std::shared_ptr<cAmbiente>& Ambiente() const { return mvarAmbiente; }

    bool FuncClearAll();
    // Stops listening to the environment and drops the code and the objects, as a host that goes
    // away does: kept for another use, it then behaves as a new one, or as one newly prepared
    // when GuardaPreparacao kept its preparation.
    void Liberta();
    // Keeps the preparation done since FuncClearAll (the environment registered, the library
    // read through oLeituras compiled) for the host's next use; false when it cannot be kept
    // exactly (its texts ran code or failed), and then none is kept.
    bool GuardaPreparacao(const std::shared_ptr<LeiturasBiblioteca>& oLeituras);
    // True when the host stands as that preparation left it (nothing ran since, or Liberta went
    // back to it), for this environment and these reads; it then listens to the environment
    // again. Else nothing changes.
    bool RetomaPreparacao(const std::shared_ptr<cAmbiente>& oAmbiente,
                          const std::shared_ptr<LeiturasBiblioteca>& oLeituras);
    bool FuncAddCode(const QString& sCode);
    // Adds the function's text again and runs it by name, without arguments. oScript is not read.
    bool FuncExecute(const QString& sFuncNome, const QString& sFunc, const cScript* oScript,
                     vb::Variant& vResult);
    // Evaluates an inline expression. oScript is not read.
    bool ExpressaoExecute(const QString& sExpressao, const cScript* oScript, vb::Variant& vResult);

    // A formula of a sheet's line as this host knows it: its name, the library text read for it
    // (empty for an inline expression) and what the engine found for those strings.
    struct Formula {
        QString sNome;
        QString sTexto;
        const QString* pLido = nullptr;  // where the run's reads keep the text
        vbs::KnownText codigo;
        vbs::KnownText chamada;
    };
    // The formula of that name, its text read through oScript (Ler). Within a run of shared reads
    // the same string is looked up once for this host.
    std::shared_ptr<Formula> FormulaLida(const QString& sNome, cScript& oScript);
    // FuncExecute of its text when it has one, else ExpressaoExecute of its name.
    bool FormulaExecute(Formula& oFormula, vb::Variant& vResult);

    // The engine, as the host drives it.
    const vbs::ScriptControl& scScript() const { return m_scScript; }

  private:
    // The frame of the three operations: the engine calls, then the error record test; any other
    // error caught shows the operation's own box, and the result is False.
    template <class Chamadas>
    bool Executa(const QString& sOperacao, Chamadas&& chamadas);
    void ScriptErrorShow();
    // The error record test after AddCode, Run or Eval: a recorded error shows the script error box.
    bool ResultadoDoScript();
    // A caught error other than a recorded script error: its description in a box titled with the operation.
    static void ErroDaOperacao(const QString& sOperacao);
    // The environment's item-quantity request, passed on to the owner with the same answer variable.
    void QuantidadeDoItemByOrdem(const QString& sOrdem, double& dQuant) override;
    void Desliga();
    void LargaPreparacao();
    std::shared_ptr<Formula> FormulaNova(const QString& sNome, cScript& oScript);
    bool Funcao(const QString& sFuncNome, const QString& sFunc, Formula* oFormula, vb::Variant& vResult);
    bool Expressao(const QString& sExpressao, Formula* oFormula, vb::Variant& vResult);

    vbs::ScriptControl m_scScript;
    std::shared_ptr<cAmbiente> mvarAmbiente;
    // Whether a registration of "Ambiente" has succeeded since the last reset: the engine would
    // refuse another, so an expression need not try it again.
    bool m_bAmbienteRegistado = false;
    // The library reads of the preparation kept by GuardaPreparacao; none when none is kept.
    std::shared_ptr<LeiturasBiblioteca> m_oPreparacao;
    bool m_bComoPreparado = false;  // nothing ran since the preparation or the return to it
    frmScriptEvents* m_oListener = nullptr;
    // The formulas read through the shared reads m_oLeiturasFormulas, by the address of their names
    // and by name.
    std::shared_ptr<LeiturasBiblioteca> m_oLeiturasFormulas;
    vbs::RecentTexts<std::shared_ptr<Formula>> m_formulas;
    QHash<QString, std::shared_ptr<Formula>> m_formulasPorNome;
};
