#pragma once

#include "engine/core/Describe.h"

namespace Quorvel {

/// A profile's settings. `Apply` puts them into the running game, and `Update` takes them from it.
struct Options {
    class SoundOptions {
    public:
        static void Describe(Engine::Type<SoundOptions>& type);

        std::vector<std::string> VolumeParameters() const;
        /// False, and 0, for a name that is not held.
        bool GetVolume(std::string_view name, float& value) const;
        /// A level from 0 to 1 where the name contains "Volume"; otherwise the mixer's own value.
        void SetVolume(const std::string& name, float value);

        /// With nothing held, it takes the mixer's volumes instead.
        void Apply();
        void Update();

    private:
        Engine::OrderedMap<float> Volumes;
    };

    class LangOptions {
    public:
        static void Describe(Engine::Type<LangOptions>& type);

        LangOptions();

        /// Empty for a record made before the languages were ready.
        const std::string& LocaleCode() const { return _localeCode; }
        bool AutoPlay() const { return _autoPlay; }
        bool UseSubtitle() const { return _useSubtitle; }
        void SetLocale(std::string identifier) { _localeCode = std::move(identifier); }

        /// Waits for the languages to be ready. A code that the game lacks leaves the language as it is.
        void Apply() const;
        void Update();

    private:
        std::string _localeCode;
        bool _autoPlay = true, _useSubtitle = true;
    };

    static void Describe(Engine::Type<Options>& type);

    // For the current profile.
    static void Apply();
    static void Update();

    SoundOptions Sound;
    LangOptions Lang;
};

} // namespace Quorvel
