#pragma once
// A throwaway SQLite database with every table, and short ways to put the rows of a test into it.
#include <QString>
#include <cstdint>
#include <memory>

#include "ado/SessaoDados.h"

struct LinhaDimensao {
    QString familia = QStringLiteral("F");
    QString subFamilia = QStringLiteral("S");
    vb::Variant modo = int32_t{1};
    double largura = 2, altura = 2;
    double qtdMolas = 0, dimMola = 0;
    QString molaEsquerda{}, molaDireita{}, torcao{};  // {}: designated lists may leave them out
    int32_t classe = 1;
    double od = 0, oe = 0, pad = 0;
    QString grupo = QStringLiteral("G");
};

class BaseTeste {
  public:
    BaseTeste();                                            // SQLite in memory
    explicit BaseTeste(ado::SessaoDados& bd) : mBd(&bd) {}  // a session whose tables are already in place
    ado::SessaoDados& bd() { return *mBd; }

    void Artigo(const QString& codigo, double stDisp, double vlrExist, double ultPrCom);
    // A door of the selection G / F / S (CodRef empty unless given).
    void Porta(const QString& codigo, const QString& nome, const vb::Variant& codRef = QStringLiteral(""));
    // A structure line; stored order "00001.00002." from the plain "1.2.".
    void Linha(const QString& produto, const QString& ordem, const QString& id, const QString& parent,
               const QString& tipo, const QString& codigo, double quantidade, const QString& frmQtd = {},
               bool opDefeito = false, const QString& descricao = QStringLiteral("Linha"));
    // A sheet: root "Estrutura", a characteristic with one default option (no article), then one
    // article line per code with its quantity formula (or quantity 1 when the formula is empty).
    void FichaSimples(const QString& produto, const QStringList& codigos, const QStringList& formulas = {});
    int32_t Dimensao(const LinhaDimensao& linha);                                 // Tipo 1; returns its Id
    void DefeitosPorta(const QString& artigo, double od, double oe, double pad);  // Tipo 3
    void CustosGerais(const QString& artigo, const QString& grupo, double moi, double egf);
    void Formula(const QString& nome, const QString& texto);

  private:
    std::unique_ptr<ado::SessaoDados> mPropria;
    ado::SessaoDados* mBd;
};
