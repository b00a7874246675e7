// pack: builds content bundles from source folders (a folder with a manifest.json, or a tree of them),
// and master table archives from a folder of CSV tables.

#include "pack/BundlePacker.h"
#include "pack/MasterPacker.h"
#include "platform/PlatformAssetLoaders.h"
#include "state/GameConfig.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

// Chooses one of three modes in a fixed order: master tables when settings are given, then a
// single bundle when the source has a manifest, then a tree. Failures in the modes go to stderr
// and return 1.
int main(int argc, char** argv) {
    std::filesystem::path source;
    std::filesystem::path output;
    std::filesystem::path masterSettings;
    CLI::App app{"Builds content bundles. A source folder with a manifest.json becomes one archive file at "
                 "the output path; any other folder is a tree whose bundle folders are packed below the "
                 "output folder, each at its relative path plus \".assetbundle\"."};
    app.add_option("source", source, "Bundle folder or tree of bundle folders")->required()->check(CLI::ExistingDirectory);
    app.add_option("-o,--output", output, "Archive file (bundle folder) or output folder (tree)")->required();
    app.add_option("--master-settings", masterSettings,
                   "Packs the source folder's *.csv tables instead, into master archives named by content hash "
                   "plus index.json in the output folder, with the archive password of this settings file")
        ->check(CLI::ExistingFile);
    // The macro returns from main by itself after a parse error or --help, so the code below runs
    // only with checked arguments.
    CLI11_PARSE(app, argc, argv);

    // An empty path means the option was not given.
    if (!masterSettings.empty()) {
        // Load must succeed before ZipPassword is read below: the password comes from static
        // configuration, not from the returned value.
        if (auto loaded = GameConfig::Load(masterSettings); !loaded) {
            std::cerr << "pack: " << loaded.Error() << "\n";
            return 1;
        }
        auto packed = pack::PackMasterTables(source, output, GameConfig::ZipPassword());
        if (!packed) {
            std::cerr << "pack: " << packed.Error() << "\n";
            return 1;
        }
        std::cout << "pack: " << packed.Value().size() << " master archives in " << output.string() << "\n";
        return 0;
    }

    // Only the source folder itself is tested here. With a manifest, output names the archive
    // file; without one, it names the folder PackTree writes below.
    if (std::filesystem::is_regular_file(source / "manifest.json")) {
        if (auto packed = pack::PackBundleFile(source, output, platform::PlatformAssetLoaders()); !packed) {
            std::cerr << "pack: " << packed.Error() << "\n";
            return 1;
        }
        return 0;
    }
    auto written = pack::PackTree(source, output, platform::PlatformAssetLoaders());
    if (!written) {
        std::cerr << "pack: " << written.Error() << "\n";
        return 1;
    }
    std::cout << "pack: " << written.Value().size() << " bundles in " << output.string() << "\n";
    return 0;
}
