#include "audio/SoundLibrary.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Synth.h"


namespace game {

using platform::AudioClip;
using platform::Synth;
using Wave = platform::Synth::Wave;

namespace {

float M(float note) { return Synth::Midi(note); }

// --- effects -------------------------------------------------------------------

AudioClip Bloom() {  // the treasure popup: a shimmering rise of bells
    Synth s(1.1f, 22050, 11);
    const float notes[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) {
        s.Tone(i * 0.08f, 0.5f, M(notes[i]), 0.5f, Wave::Sine, Synth::Pluck(0.6f));
        s.Tone(i * 0.08f, 0.3f, M(notes[i] + 12), 0.15f, Wave::Sine, Synth::Pluck(0.3f));
    }
    s.Noise(0.0f, 0.8f, 0.12f, Synth::Soft(0.3f, 0.3f), 6000, 9000, 2.0f);
    s.Echo(0.11f, 0.3f, 0.3f);
    return s.Finish("BLOOMSDATACTIVATION");
}

AudioClip Evolve() {  // the evolution screen opens: a long swell upwards
    Synth s(1.6f, 22050, 12);
    s.Tone(0.0f, 1.2f, M(48), 0.5f, Wave::Triangle, Synth::Soft(0.5f, 0.3f), M(60), 0.15f, 5.0f);
    s.Tone(0.0f, 1.2f, M(55), 0.35f, Wave::Triangle, Synth::Soft(0.6f, 0.3f), M(67), 0.15f, 5.5f);
    s.Chord(1.0f, 0.5f, {M(72), M(76), M(79)}, 0.5f, Wave::Sine, Synth::Pluck(0.6f));
    s.Noise(0.0f, 1.2f, 0.15f, Synth::Soft(1.0f, 0.2f), 500, 5000, 1.5f);
    return s.Finish("Evolve");
}

AudioClip CoinsDrop() {  // a handful of coins landing one after another
    Synth s(0.75f, 22050, 13);
    const float at[] = {0.0f, 0.07f, 0.12f, 0.2f, 0.26f, 0.35f, 0.43f};
    for (int i = 0; i < 7; ++i) {
        float pitch = 88 + (i * 5) % 7;
        s.Tone(at[i], 0.09f, M(pitch), 0.5f - i * 0.04f, Wave::Sine, Synth::Pluck(0.12f));
        s.Tone(at[i], 0.06f, M(pitch) * 2.76f, 0.15f, Wave::Sine, Synth::Pluck(0.06f));
    }
    return s.Finish("coins-drop");
}

AudioClip ExplosionEvolution() {  // the evolution burst: a boom with a bright chord on top
    Synth s(1.3f, 22050, 14);
    s.Tone(0.0f, 0.5f, 110, 0.8f, Wave::Sine, Synth::Pluck(0.5f), 35);
    s.Noise(0.0f, 0.6f, 0.9f, Synth::Pluck(0.5f), 3000, 200, 0.5f);
    s.Chord(0.05f, 0.9f, {M(72), M(76), M(79), M(84)}, 0.6f, Wave::Triangle, Synth::Pluck(0.9f));
    s.Echo(0.09f, 0.25f, 0.3f);
    return s.Finish("ExplosionEvolution");
}

AudioClip Gotcha() {  // the squad is healed: a bright arpeggio up
    Synth s(0.8f, 22050, 15);
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) s.Tone(i * 0.075f, 0.25f, M(notes[i]), 0.5f, Wave::Triangle, Synth::Pluck(0.3f));
    s.Tone(0.3f, 0.4f, M(88), 0.35f, Wave::Sine, Synth::Pluck(0.45f));
    return s.Finish("Gotcha");
}

AudioClip HealPop() {  // a soft pop with a sparkle
    Synth s(0.45f, 22050, 16);
    s.Tone(0.0f, 0.1f, 500, 0.7f, Wave::Sine, Synth::Pluck(0.1f), 900);
    s.Tone(0.06f, 0.25f, M(91), 0.25f, Wave::Sine, Synth::Pluck(0.25f));
    s.Tone(0.1f, 0.25f, M(96), 0.18f, Wave::Sine, Synth::Pluck(0.25f));
    return s.Finish("HealPop");
}

AudioClip LongEgg() {  // an egg rocking and cracking
    Synth s(1.4f, 22050, 17);
    s.Tone(0.0f, 1.2f, 180, 0.4f, Wave::Triangle, Synth::Soft(0.1f, 0.2f), 220, 1.5f, 6.0f);
    for (int i = 0; i < 6; ++i) s.Noise(0.15f + i * 0.19f, 0.03f, 0.6f, Synth::Pluck(0.04f), 2500, 1800, 1.2f);
    return s.Finish("long_egg");
}

AudioClip MenuClose() {  // two quick notes down
    Synth s(0.25f, 22050, 18);
    s.Tone(0.0f, 0.06f, M(79), 0.5f, Wave::Triangle, Synth::Pluck(0.08f));
    s.Tone(0.06f, 0.1f, M(72), 0.5f, Wave::Triangle, Synth::Pluck(0.12f));
    return s.Finish("MenuClose");
}

AudioClip PaperPageTurn() {  // a page flicked over
    Synth s(0.4f, 22050, 19);
    s.Noise(0.0f, 0.25f, 0.7f, Synth::Soft(0.08f, 0.08f), 1500, 5000, 0.8f);
    s.Noise(0.22f, 0.04f, 0.5f, Synth::Pluck(0.05f), 3500, 2500, 1.5f);
    return s.Finish("paperpageturn");
}

AudioClip Punch(const char* name, float pitch, float length, uint64_t seed) {  // a thump with a slap on top
    Synth s(length + 0.05f, 22050, seed);
    s.Tone(0.0f, length, pitch, 0.9f, Wave::Sine, Synth::Pluck(length), pitch * 0.35f);
    s.Noise(0.0f, 0.04f, 0.8f, Synth::Pluck(0.05f), 2500, 800, 0.6f);
    return s.Finish(name);
}

AudioClip Running() {  // two soft footsteps
    Synth s(0.42f, 22050, 20);
    for (float at : {0.0f, 0.21f}) {
        s.Tone(at, 0.06f, 90, 0.6f, Wave::Sine, Synth::Pluck(0.07f), 60);
        s.Noise(at, 0.05f, 0.35f, Synth::Pluck(0.06f), 900, 500, 0.6f);
    }
    return s.Finish("running", 0.6f);
}

AudioClip WooshFast() {  // the rod swung through the air
    Synth s(0.45f, 22050, 21);
    s.Noise(0.0f, 0.32f, 1.0f, Synth::Soft(0.12f, 0.1f), 400, 4500, 1.4f);
    return s.Finish("WOOSHFAST");
}

AudioClip CoinSpawn() {  // the classic two-note coin
    Synth s(0.38f, 22050, 22);
    s.Tone(0.0f, 0.07f, M(83), 0.5f, Wave::Square, Synth::Pluck(0.08f));
    s.Tone(0.07f, 0.25f, M(88), 0.5f, Wave::Square, Synth::Pluck(0.3f));
    return s.Finish("coinSpawn", 0.7f);
}

AudioClip CoinExplo() {  // a box bursting into coins
    Synth s(0.9f, 22050, 23);
    s.Noise(0.0f, 0.15f, 0.6f, Synth::Pluck(0.15f), 2000, 300, 0.6f);
    s.Tone(0.0f, 0.2f, 140, 0.5f, Wave::Sine, Synth::Pluck(0.2f), 60);
    for (int i = 0; i < 9; ++i) {
        float at = 0.05f + i * 0.06f;
        s.Tone(at, 0.1f, M(86 + (i * 7) % 9), 0.3f, Wave::Sine, Synth::Pluck(0.12f));
    }
    return s.Finish("CoinExplo");
}

AudioClip Tele() {  // a warbling rise into nothing
    Synth s(1.0f, 22050, 24);
    s.Tone(0.0f, 0.8f, M(60), 0.5f, Wave::Sine, Synth::Soft(0.05f, 0.15f), M(96), 0.6f, 14.0f);
    s.Tone(0.0f, 0.8f, M(67), 0.3f, Wave::Triangle, Synth::Soft(0.05f, 0.15f), M(103), 0.6f, 11.0f);
    s.Noise(0.0f, 0.8f, 0.2f, Synth::Soft(0.4f, 0.2f), 800, 8000, 1.2f);
    return s.Finish("Tele");
}

AudioClip Dapxe() {  // pedals turning: chain ticks in pairs
    Synth s(0.5f, 22050, 25);
    for (int i = 0; i < 6; ++i) s.Noise(i * 0.08f, 0.015f, i % 2 ? 0.4f : 0.6f, Synth::Pluck(0.03f), 4000, 3000, 2.5f);
    s.Tone(0.0f, 0.45f, 70, 0.25f, Wave::Triangle, Synth::Soft(0.1f, 0.05f), 80);
    return s.Finish("Dapxe", 0.6f);
}

AudioClip BikeRing() {  // ring-ring: a bell's uneven partials, twice
    Synth s(0.8f, 22050, 26);
    for (float at : {0.0f, 0.16f}) {
        s.Tone(at, 0.5f, 2100, 0.4f, Wave::Sine, Synth::Pluck(0.5f));
        s.Tone(at, 0.4f, 2100 * 1.48f, 0.25f, Wave::Sine, Synth::Pluck(0.35f));
        s.Tone(at, 0.3f, 2100 * 2.31f, 0.15f, Wave::Sine, Synth::Pluck(0.25f));
        s.Tone(at, 0.5f, 2100 * 0.5f, 0.1f, Wave::Sine, Synth::Pluck(0.4f));
    }
    return s.Finish("BikeRing");
}

AudioClip Pop() {  // a short bubble pop
    Synth s(0.14f, 22050, 27);
    s.Tone(0.0f, 0.09f, 320, 0.9f, Wave::Sine, Synth::Pluck(0.09f), 1100);
    return s.Finish("POP", 0.7f);
}

AudioClip LevelUp() {  // a short fanfare: arpeggio up and a held chord
    Synth s(1.1f, 22050, 28);
    const float notes[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) s.Tone(i * 0.07f, 0.12f, M(notes[i]), 0.45f, Wave::Square, Synth::Pluck(0.15f));
    s.Chord(0.3f, 0.45f, {M(72), M(76), M(79), M(84)}, 0.55f, Wave::Triangle, {0.01f, 0.3f, 0.5f, 0.3f});
    s.Tone(0.3f, 0.45f, M(48), 0.35f, Wave::Triangle, {0.01f, 0.3f, 0.6f, 0.3f});
    return s.Finish("Levelup");
}

AudioClip Lose() {  // a sad slide down
    Synth s(1.5f, 22050, 29);
    const float notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) s.Tone(i * 0.3f, 0.25f, M(notes[i]), 0.45f, Wave::Triangle, {0.01f, 0.2f, 0.5f, 0.1f});
    s.Tone(0.9f, 0.5f, M(64), 0.45f, Wave::Triangle, {0.01f, 0.3f, 0.5f, 0.1f}, M(62), 0.3f, 5.0f);
    s.Tone(0.9f, 0.5f, M(40), 0.3f, Wave::Sine, {0.01f, 0.3f, 0.6f, 0.1f});
    return s.Finish("Lose");
}

AudioClip CollectPet() {  // a cheerful jingle for a new friend
    Synth s(1.2f, 22050, 30);
    std::vector<Synth::Note> tune = {{0, 0.5f, 72, 1}, {0.5f, 0.5f, 76, 1}, {1, 0.5f, 79, 1},
                                     {1.5f, 0.5f, 76, 0.8f}, {2, 1.5f, 84, 1}};
    s.Sequence(tune, 0.14f, 0.45f, Wave::Triangle, {0.005f, 0.2f, 0.4f, 0.15f});
    s.Chord(0.28f, 0.6f, {M(60), M(64), M(67)}, 0.3f, Wave::Sine, {0.02f, 0.3f, 0.5f, 0.2f});
    s.Echo(0.14f, 0.2f, 0.25f);
    return s.Finish("CollectPet");
}

AudioClip Click() {  // a small dry tick
    Synth s(0.06f, 22050, 31);
    s.Tone(0.0f, 0.025f, 1800, 0.6f, Wave::Sine, Synth::Pluck(0.03f), 1200);
    s.Noise(0.0f, 0.01f, 0.3f, Synth::Pluck(0.015f), 5000, 4000, 1.0f);
    return s.Finish("Click", 0.6f);
}

// --- music ------------------------------------------------------------------------

// A gentle loop: soft chords, a walking bass and a plucked tune over `bars` bars
// of four beats. Chords are given as MIDI roots with a major or minor third.
struct Track {
    const char* name;
    float bpm;
    int bars;
    std::vector<std::pair<float, bool>> chords;  // root, minor; one per bar
    std::vector<Synth::Note> tune;
    Wave lead;
    uint64_t seed;
};

AudioClip Music(const Track& t) {
    const float beat = 60.0f / t.bpm;
    const float length = beat * 4.0f * static_cast<float>(t.bars);
    Synth s(length, 22050, t.seed, true);
    for (int bar = 0; bar < t.bars; ++bar) {
        auto [root, minor] = t.chords[static_cast<size_t>(bar) % t.chords.size()];
        float third = minor ? 3.0f : 4.0f;
        float at = bar * 4.0f * beat;
        // Pad: the chord held for the bar, faded in and out so bars blend.
        s.Chord(at, beat * 4.0f, {M(root), M(root + third), M(root + 7)}, 0.22f, Wave::Triangle,
                Synth::Soft(beat * 0.8f, beat * 0.9f));
        // Bass on beats 1 and 3, a fifth on the "and" of 2.
        s.Tone(at, beat * 1.5f, M(root - 24), 0.32f, Wave::Sine, {0.01f, beat, 0.4f, 0.1f});
        s.Tone(at + beat * 1.5f, beat * 0.5f, M(root - 17), 0.2f, Wave::Sine, {0.01f, beat * 0.5f, 0.3f, 0.08f});
        s.Tone(at + beat * 2.0f, beat * 1.5f, M(root - 24), 0.28f, Wave::Sine, {0.01f, beat, 0.4f, 0.1f});
        // A soft shaker on the off-beats keeps it moving.
        for (int k = 0; k < 4; ++k)
            s.Noise(at + (k + 0.5f) * beat, 0.03f, 0.05f, Synth::Pluck(0.05f), 7000, 6000, 1.5f);
    }
    s.Sequence(t.tune, beat, 0.24f, t.lead, {0.005f, beat * 0.9f, 0.25f, beat * 0.4f});
    s.Echo(beat * 0.75f, 0.25f, 0.22f);
    return s.Finish(t.name, 0.6f);
}

// Builds a tune from a pattern of scale steps: one note per entry, `step` beats
// apart; -100 is a rest.
std::vector<Synth::Note> Tune(float base, const std::vector<int>& scale, const std::vector<int>& steps, float step) {
    std::vector<Synth::Note> out;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == -100) continue;
        int degree = steps[i];
        int octave = degree >= 0 ? degree / static_cast<int>(scale.size()) : -1;
        int index = ((degree % static_cast<int>(scale.size())) + static_cast<int>(scale.size())) % static_cast<int>(scale.size());
        out.push_back({static_cast<float>(i) * step, step * 1.6f, base + scale[static_cast<size_t>(index)] + 12.0f * octave,
                       i % 4 == 0 ? 1.0f : 0.75f});
    }
    return out;
}

AudioClip Ocean() {  // waves breaking on a shore, with a slow, far-away pad
    const float length = 16.0f;
    Synth s(length, 22050, 40, true);
    // Four waves per loop, each a swell of low noise that brightens as it breaks.
    for (int i = 0; i < 4; ++i) {
        float at = i * 4.0f + (i % 2) * 0.4f;
        s.Noise(at, 2.6f, 0.7f, Synth::Soft(1.6f, 1.6f), 250, 1400, 0.5f);
        s.Noise(at + 1.5f, 1.2f, 0.35f, Synth::Soft(0.2f, 1.4f), 2500, 900, 0.6f);
    }
    s.Noise(0.0f, length, 0.12f, Synth::Soft(0.0f, 0.0f), 500, 500, 0.4f);
    s.Chord(0.0f, 8.0f, {M(57), M(64), M(69)}, 0.08f, Wave::Sine, Synth::Soft(3.0f, 3.0f));
    s.Chord(8.0f, 8.0f, {M(53), M(60), M(65)}, 0.08f, Wave::Sine, Synth::Soft(3.0f, 3.0f));
    return s.Finish("ocean", 0.55f);
}

const std::vector<int> Major = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> Pentatonic = {0, 2, 4, 7, 9};
const std::vector<int> Dorian = {0, 2, 3, 5, 7, 9, 10};

Track Map1() {  // meadows: bright C major, walking pace
    return {"MusicWorld1", 100, 8, {{60, false}, {57, true}, {65, false}, {67, false}},
            Tune(72, Pentatonic,
                 {0, 2, 4, 2, 3, -100, 2, 1, 0, 1, 2, 4, 5, -100, 4, -100, 3, 2, 1, 2, 0, -100, 1, -100,
                  2, 3, 4, 5, 4, 2, 1, -100, 0, 2, 4, 2, 3, -100, 2, 1, 0, 1, 2, 1, 0, -100, -100, -100,
                  5, 4, 3, 2, 1, 2, 3, -100, 2, 1, 0, -100, 1, 0, -1, -100},
                 0.5f),
            Wave::Triangle, 41};
}

Track Map2() {  // the woods: D dorian, slower and a little mysterious
    return {"MusicWorld2", 84, 8, {{62, true}, {60, false}, {58, false}, {60, false}},
            Tune(74, Dorian,
                 {0, -100, 2, 4, 3, -100, 2, -100, 1, -100, 0, 1, 2, -100, -100, -100,
                  4, -100, 5, 4, 3, -100, 2, 1, 0, -100, 1, -100, -1, -100, -100, -100},
                 1.0f),
            Wave::Sine, 42};
}

Track Map3() {  // the high lands: G major, lively plucks
    return {"MusicWorld3", 112, 8, {{67, false}, {64, true}, {60, false}, {62, false}},
            Tune(79, Major,
                 {0, 2, 4, 7, 6, 4, 5, 4, 2, -100, 4, 2, 1, -100, 0, -100, 2, 4, 5, 7, 9, 7, 5, 4,
                  3, -100, 4, 3, 2, -100, 1, -100, 0, 2, 4, 7, 6, 4, 5, 4, 2, 4, 5, 4, 2, 1, 0, -100,
                  4, 5, 6, 7, 6, 5, 4, 2, 3, 2, 1, -1, 0, -100, -100, -100},
                 0.5f),
            Wave::Square, 43};
}

}  // namespace

const std::vector<std::string>& SoundLibrary::EffectNames() {
    static const std::vector<std::string> names = {
        "BLOOMSDATACTIVATION", "Evolve", "coins-drop", "ExplosionEvolution", "Gotcha", "HealPop",
        "long_egg", "MenuClose", "paperpageturn", "Punch1", "Punch2", "Punch3",
        "running", "WOOSHFAST", "coinSpawn", "CoinExplo", "Tele", "Dapxe",
        "BikeRing", "POP", "Levelup", "Lose", "CollectPet"};
    return names;
}

const std::vector<std::string>& SoundLibrary::MusicNames() {
    static const std::vector<std::string> names = {"ocean", "MusicWorld1", "MusicWorld2", "MusicWorld3"};
    return names;
}

namespace {

struct Recipe {
    const char* name;
    AudioClip (*make)();
};

// Effects first, then the click, then the music: made one after another in this
// order, the short effects are in within a moment of start.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"BLOOMSDATACTIVATION", Bloom},
        {"Evolve", Evolve},
        {"coins-drop", CoinsDrop},
        {"ExplosionEvolution", ExplosionEvolution},
        {"Gotcha", Gotcha},
        {"HealPop", HealPop},
        {"long_egg", LongEgg},
        {"MenuClose", MenuClose},
        {"paperpageturn", PaperPageTurn},
        {"Punch1", [] { return Punch("Punch1", 160, 0.16f, 51); }},
        {"Punch2", [] { return Punch("Punch2", 120, 0.2f, 52); }},
        {"Punch3", [] { return Punch("Punch3", 200, 0.13f, 53); }},
        {"running", Running},
        {"WOOSHFAST", WooshFast},
        {"coinSpawn", CoinSpawn},
        {"CoinExplo", CoinExplo},
        {"Tele", Tele},
        {"Dapxe", Dapxe},
        {"BikeRing", BikeRing},
        {"POP", Pop},
        {"Levelup", LevelUp},
        {"Lose", Lose},
        {"CollectPet", CollectPet},
        {"Click", Click},
        {"ocean", Ocean},
        {"MusicWorld1", [] { return Music(Map1()); }},
        {"MusicWorld2", [] { return Music(Map2()); }},
        {"MusicWorld3", [] { return Music(Map3()); }},
    };
    return recipes;
}

}  // namespace

std::vector<AudioClip> SoundLibrary::MakeAll() {
    std::vector<AudioClip> clips;
    for (const Recipe& recipe : Recipes()) clips.push_back(recipe.make());
    return clips;
}

void SoundLibrary::AddAll(platform::Audio& audio) {
    // Made once per process: a test suite that builds many games pays for the
    // synthesis once, and every game gets identical samples.
    static const std::vector<AudioClip> clips = MakeAll();
    for (const AudioClip& clip : clips) audio.AddClip(clip);
}

void SoundLibrary::AddAllInBackground(platform::Audio& audio) {
    for (const Recipe& recipe : Recipes()) audio.AddClipMadeLater(recipe.name, recipe.make);
}

}  // namespace game
