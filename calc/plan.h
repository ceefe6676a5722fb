// The piece plan: every stitch and row count the printed instructions use,
// computed from the current pattern by calcpattern().
#pragma once

#include <cstdint>

struct PiecePlan {
  // Body.
  int16_t backribsts = 0;
  int16_t backsts = 0;
  int16_t backnecksts = 0;
  int16_t bodyribrows = 0;
  int16_t sleeveribrows = 0;
  int16_t collarrows = 0;
  int16_t bodyrows = 0;
  int16_t armholerows = 0;
  int16_t rowstoarmhole = 0;
  int16_t armholests = 0;
  int16_t shouldersts = 0;
  int16_t capcaston = 0;
  int16_t capsteps = 0;
  int16_t armholeshaperows = 0;

  // Armhole and raglan shaping (ragevery1/2 share their meaning with
  // shldsteps1/2 of a set-in shoulder; capdecs is the raglan decrease count
  // for a raglan and the sleeve-cap decrease count for a set-in sleeve).
  int16_t armholeoff = 0;
  int16_t armholedecs = 0;
  int16_t capdecs = 0;
  int16_t ragevery1 = 0;
  int16_t ragevery2 = 0;
  int16_t ragevery3 = 0;

  // Shoulder cast-off steps.
  int16_t shldsteps = 0;
  int16_t shldoff1 = 0;
  int16_t shldsteps1 = 0;
  int16_t shldoff2 = 0;
  int16_t shldsteps2 = 0;

  // Fronts, neckline and collar.
  int16_t frontsts = 0;
  int16_t frontribsts = 0;
  int16_t fronttopsts = 0;
  int16_t frontcentrests = 0;
  int16_t necksidests = 0;
  int16_t neckdecs = 0;
  int16_t neckrows = 0;
  int16_t neckstartrows = 0;
  int16_t rowstoneck = 0;
  int16_t neckevenrows = 0;
  int16_t vneckevery = 0;
  int16_t scoopdecs1 = 0;
  int16_t scoopdecs2 = 0;
  int16_t neckedgests = 0;
  int16_t collarsts = 0;
  int16_t bandsts = 0;
  int16_t collar2pieces = 0;

  // Sleeves.
  int16_t sleeveribsts = 0;
  int16_t sleevetopsts = 0;
  int16_t sleevebotsts = 0;
  int16_t sleeveincs = 0;
  int16_t sleeverows = 0;
  int16_t sleeveincevery = 0;
  int16_t sleevestartrows = 0;
  int16_t sleevetoprows = 0;
  int16_t caprows = 0;
  int16_t captopsts = 0;

  // Stitch-rows for the yarn amount.
  int32_t bodyyarn = 0;
  int32_t ribyarn = 0;
  int32_t collaryarn = 0;

  bool operator==(const PiecePlan&) const = default;
};
