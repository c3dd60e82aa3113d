#pragma once
// A page made at its first use, with its load step (Form_Load), and
// unloaded when it closes itself: the next use makes it again, load step
// included. `Porteur` is what the page is made with.
#include <memory>

template <class Page, class Porteur>
class PageALaDemande {
public:
    Page& Obtenir(Porteur& porteur) {
        if (!page_) {
            page_ = std::make_unique<Page>(porteur);
            page_->Form_Load();
        }
        return *page_;
    }
    Page* Chargee() const { return page_.get(); }
    // Hidden and deleted once the events in progress are over (one of its
    // handlers may be running).
    void Decharger() {
        if (!page_) return;
        Page* p = page_.release();
        p->hide();
        p->deleteLater();
    }

private:
    std::unique_ptr<Page> page_;
};
