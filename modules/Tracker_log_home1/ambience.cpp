// The island's look and sound: the light block's variant picks a light preset that background,
// ambient light, fog and the four lights move to; the music block's variant picks the music, the
// permanent ambience and the occasional sounds.
#include "home_island.h"

using namespace home1;
using namespace qel::lpi;

namespace {

// The 27 preset members, in the order of a preset's column.
constexpr QelData C::*kPresetMembers[] = {
    &C::backgroundRed,   &C::backgroundGreen, &C::backgroundBlue, &C::ambientRed,      &C::ambientGreen,
    &C::ambientBlue,     &C::fogRed,          &C::fogGreen,       &C::fogBlue,         &C::fogNear,
    &C::fogFar,          &C::light1Red,       &C::light1Green,    &C::light1Blue,      &C::light1Intensity,
    &C::light2Red,       &C::light2Green,     &C::light2Blue,     &C::light2Intensity, &C::light3Red,
    &C::light3Green,     &C::light3Blue,      &C::light3Intensity, &C::light4Red,      &C::light4Green,
    &C::light4Blue,      &C::light4Intensity,
};
using Preset = double[std::size(kPresetMembers)];

// Variants 1 to 3 of the light block. Colours are 0 to 255 components over 255; lights 2 and 4
// stay dark in every preset.
#ifndef QEL_HOME_NO_LOCAL_USER
constexpr Preset kPresets[3] = {
    {0.3490196, 0.6745098, 1, 0.172549, 0.1215686, 0.1215686, 0.8, 1, 1, 500, 20000, 0.2588235, 0.2588235, 1, 3,
     0, 0, 0, 0, 1, 0.5019608, 0, 1.5, 0, 0, 0, 0},
    {0.172549, 0.0470588, 0.4941176, 0.1098039, 0.0745098, 0.0745098, 1, 0.5019608, 0, 8000, 50000, 0.2588235,
     0.627451, 1, 0.5, 0, 0, 0, 0, 0.6784314, 0.3568627, 1, 1, 0, 0, 0, 0},
    {1, 0.0509804, 1, 0.1098039, 0.0745098, 0.0745098, 1, 0, 1, 0, 10000, 1, 0, 1, 0.5, 0, 0, 0, 0, 0.5019608, 1,
     0, 1, 0, 0, 0, 0},
};
#else
constexpr Preset kPresets[3] = {
    {0.3529412, 0.545098, 0.9960784, 0.1843137, 0.1333333, 0.1333333, 0.7333333, 0.8117647, 1, 3000, 50000,
     0.2588235, 0.2588235, 1, 3, 0, 0, 0, 0, 0.9921569, 0.7098039, 0.2823529, 2, 0, 0, 0, 0},
    {0.172549, 0.0470588, 0.4941176, 0.1098039, 0.0745098, 0.0745098, 0.1529412, 0, 0.545098, 8000, 50000,
     0.2588235, 0.627451, 1, 0.5, 0, 0, 0, 0, 1, 0.6588235, 0.3176471, 0.3, 0, 0, 0, 0},
    {0.8901961, 0.5098039, 0.9333333, 0.1254902, 0.0941176, 0.1372549, 0.7137255, 0.8941176, 1, 500, 2000,
     0.5019608, 0, 1, 0.5, 0, 0, 0, 0, 0.6, 0, 0, 1, 0, 0, 0, 0},
};
#endif

// A transition's duration and the numbers the look's starts pass with it.
constexpr double kLookTime = 3;

// Procedural animation kinds STOPANIMPROC stops.
constexpr double ANIMPROC_LIGHT = 3, ANIMPROC_AMBIENTLIGHT = 4, ANIMPROC_FOG = 5, ANIMPROC_BACKGROUNDCOLOR = 6;

struct Light {
    QelData C::*light;
    QelData C::*red;
    QelData C::*green;
    QelData C::*blue;
    QelData C::*intensity;
    QelData C::*anim;
};
constexpr Light kLights[] = {
    {&C::light1, &C::light1Red, &C::light1Green, &C::light1Blue, &C::light1Intensity, &C::light1Anim},
    {&C::light2, &C::light2Red, &C::light2Green, &C::light2Blue, &C::light2Intensity, &C::light2Anim},
    {&C::light3, &C::light3Red, &C::light3Green, &C::light3Blue, &C::light3Intensity, &C::light3Anim},
    {&C::light4, &C::light4Red, &C::light4Green, &C::light4Blue, &C::light4Intensity, &C::light4Anim},
};

}  // namespace

int32_t C::VariantOf(const QelData& block) {
    blockChoices.PileEntry(qel::Floor(block), selectedVariant);
    return qel::Case(selectedVariant);
}

// ---------------------------------------------------------------- light

// The light block's variant 1, 2 or 3 sets the preset; any other keeps the one held. The look
// then moves to the preset held.
bool C::Lumieres(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t variant = VariantOf(lightBlock);
    if (variant >= 1 && variant <= 3)
        for (size_t i = 0; i < std::size(kPresetMembers); ++i) this->*kPresetMembers[i] = QelData(kPresets[variant - 1][i]);
    ExecuterMacrosAmbianceVisuelle(nullptr);
    return true;
}

// The running ambience animations stopped, then new ones from the look reached so far: the
// background, the ambient light, the fog and the four lights. A light object that compares
// equal to 0 is switched on first when its preset lights it, and left alone when not.
bool C::ExecuterMacrosAmbianceVisuelle(_UNIPARAM*) {
    if (!surface) return false;
    const QelData e;
    lpi(STOPANIMPROC, e, ANIMPROC_BACKGROUNDCOLOR, qel::InOut(backgroundAnim));
    lpi(STOPANIMPROC, e, ANIMPROC_AMBIENTLIGHT, qel::InOut(ambientAnim));
    lpi(STOPANIMPROC, e, ANIMPROC_FOG, qel::InOut(fogAnim));
    for (const Light& l : kLights) lpi(STOPANIMPROC, this->*l.light, ANIMPROC_LIGHT, qel::InOut(this->*l.anim));
    lpi(STARTANIMBACKGROUNDCOLOR, e, e, e, backgroundRed, backgroundGreen, backgroundBlue, kLookTime, 1, 1,
        qel::InOut(backgroundAnim), e);
    lpi(STARTANIMAMBIENTLIGHT, e, e, e, ambientRed, ambientGreen, ambientBlue, kLookTime, 1, 1, qel::InOut(ambientAnim),
        e);
    lpi(STARTANIMFOG, e, e, fogNear, fogFar, e, e, e, fogRed, fogGreen, fogBlue, 3, e, e, kLookTime, 2, 1,
        qel::InOut(fogAnim), e);
    const QelData zero(0.0);
    for (const Light& l : kLights) {
        QelData& light = this->*l.light;
        const QelData& i = this->*l.intensity;
        auto animate = [&] {
            lpi(STARTANIMLIGHT, light, e, e, e, e, i * this->*l.red, i * this->*l.green, i * this->*l.blue, e, e, e, e,
                e, e, e, e, kLookTime, 1, 1, qel::InOut(this->*l.anim), e);
        };
        if (!(light == zero)) {
            animate();
        } else if (!(i == zero)) {
            lpi(SHOW, qel::InOut(light));
            lpi(LIGHTON, light);
            animate();
        }
    }
    return true;
}

// ---------------------------------------------------------------- music and ambience

// The music block's variant's track from its start (variant 2: one of two at random), its
// clock restarted.
bool C::Musique(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SOUNDSTOP, qel::InOut(musicSound));
    int32_t track = kMusic1 + 2;
    switch (VariantOf(musicBlock)) {
        case 1: track = kMusic1; break;
        case 2:
            freeCount = QelData(Random100());
            track = freeCount < QelData(50.0) ? kMusic1 + 1 : kMusic1 + 2;
            break;
        case 3: track = kMusic1 + 3; break;
        default: break;
    }
    lpi(SOUNDSTART2, key(track), 50, 50, 90, 0, 0, 0, qel::InOut(musicSound));
    musicElapsed = QelData(0.0);
    RestartTimer(kIncDtMusic, kMusicClockMs);
    return true;
}

// The track's clock: + 3 every 3000 ms until it reaches 100 or more.
bool C::IncDtMusic(_UNIPARAM*) {
    if (!surface) return false;
    if (musicElapsed < QelData(kMusicClockEnd)) musicElapsed = musicElapsed + QelData(kMusicClockStep);
    return true;
}

// The variant's permanent ambience sound, and the occasional sounds every 8567 ms from now.
bool C::AmbiancePerm(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SOUNDSTOP, qel::InOut(ambienceSound));
    const int32_t variant = VariantOf(musicBlock);
    const int32_t sound = variant == 2 || variant == 3 ? kPermanent1 + variant - 1 : kPermanent1;
    lpi(SOUNDSTART2, key(sound), 50, 50, 70, 1, 0, 0, qel::InOut(ambienceSound));
    RestartTimer(kAmbiance, kAmbienceMs);
    return true;
}

// Every 8567 ms, one of n nearly equal options: an occasional sound (two of them, three for
// variant 3) or, the last, the music again once its track has played more than 16.
bool C::Ambiance(_UNIPARAM*) {
    if (!surface) return false;
    RestartTimer(kAmbiance, kAmbienceMs);
    const bool third = VariantOf(musicBlock) == 3;
    const double options = third ? 4 : 3;
    draw = QelData(Random100());
    lpi(FLOOR, draw * (QelData(options) - QelData(0.01)) / QelData(100.0), qel::InOut(counter));
    counter = counter + QelData(1.0);
    const int32_t pick = qel::Case(counter);
    const int32_t first = third ? kOccasional1 + 2 : kOccasional1;
    if (pick >= 1 && pick < options) {
        lpi(SOUNDSTART2, key(first + pick - 1), 50, 50, 90, 0, 0, 0, QelData());
    } else if (musicElapsed > QelData(kMusicChangeAfter)) {
        Musique(nullptr);
    }
    return true;
}
