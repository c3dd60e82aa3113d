#pragma once
// State owned by the Moon, planets and star tables: filled as they land.
struct EtatAstres {
};
