#pragma once
// The image list of the editor grid: pictures by key, numbered from 1 in the order added. Each
// picture is named by its source (a file or a Qt resource path) for a window to draw; the grid
// takes the list by its handle.
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace ctl {

class ListaImagensUI {
  public:
    ListaImagensUI();
    ~ListaImagensUI();
    ListaImagensUI(const ListaImagensUI&) = delete;
    ListaImagensUI& operator=(const ListaImagensUI&) = delete;

    // Appends a picture under a key; a key already in the list fails (error 35602).
    void Adiciona(const QString& sChave, const QString& sImagem);
    // The picture's position, counted from 1; a key not in the list fails (error 35601).
    int32_t Indice(const QString& sChave) const;
    int32_t Conta() const { return static_cast<int32_t>(images_.size()); }
    // The source of the picture at a position counted from 1; outside the list fails (error 35600).
    const QString& Imagem(int32_t lIndice) const;
    const QString& Chave(int32_t lIndice) const;

    // A number that names this list while it lives; never 0.
    int32_t Handle() const { return handle_; }
    // The list that a handle names; nullptr when none does.
    static const ListaImagensUI* DoHandle(int32_t lHandle);

  private:
    struct Picture {
        QString key;
        QString source;
    };
    const Picture& At(int32_t lIndice) const;

    std::vector<Picture> images_;
    QHash<QString, int32_t> indexOfKey_;
    int32_t handle_;
};

}  // namespace ctl
