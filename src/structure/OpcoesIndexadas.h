#pragma once
// The selected options of a walk by the Ids that its filters look up: the characteristic's and
// the option's, each giving the quantity of the first option (in collection order) that names it.
// Kept from walk to walk and indexed again only when the options differ from those it was built
// from: a door's size rows walk with the same options.
#include <QHash>
#include <QString>
#include <vector>

class colOpcFichEstr;

class OpcoesIndexadas {
  public:
    // Indexes the options, unless they are the ones indexed last.
    void Indexa(const colOpcFichEstr& opcoes);
    const QHash<QString, double>& PorCaracteristica() const { return porCaracteristica_; }
    const QHash<QString, double>& PorOpcao() const { return porOpcao_; }

  private:
    bool SaoAsIndexadas(const colOpcFichEstr& opcoes) const;

    struct Opcao {
        QString caracteristica, opcao;
        double quantidade;
    };
    bool indexadas_ = false;
    std::vector<Opcao> opcoes_;  // as indexed
    QHash<QString, double> porCaracteristica_;
    QHash<QString, double> porOpcao_;
};
