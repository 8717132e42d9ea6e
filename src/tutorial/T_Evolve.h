#pragma once

#include "tutorial/TutorialNode.h"

namespace game {

class Tu_Evolve;

// Evolve a pet: started the first time a squad pet can evolve, not chained.
class T_Evolve : public TutorialNode {
public:
    Tu_Evolve* tuEvolve = nullptr;

    void Load() override;
    void Start() override;
    void End() override;
};

}  // namespace game
