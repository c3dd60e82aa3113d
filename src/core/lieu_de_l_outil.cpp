/*
 * For the life of the object, puts a tool's place into e.lieu and restores the saved place when
 * the object is destroyed.
 */
#include "core/lieu_de_l_outil.h"

#include "core/etat.h"

// Delegates first, so the place in force is saved before it is overwritten.
LieuDeLOutil::LieuDeLOutil(Etat& e, const EtatLieu& outil) : LieuDeLOutil(e) { e_.lieu = outil; }

LieuDeLOutil::LieuDeLOutil(Etat& e) : e_(e), enVigueur_(e.lieu) {}

LieuDeLOutil::~LieuDeLOutil() { e_.lieu = enVigueur_; }
