#pragma once
// State owned by the graphics: filled by the generators as they land.
struct EtatGraphismes {
};
