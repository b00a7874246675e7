// The development game server: a loopback peer speaking the client's protocol, for running and testing.

#include "devserver/core/ClientSettings.h"
#include "devserver/core/DevServer.h"
#include "devserver/core/ServerKeyFile.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "devserver/tls/DevelopmentCertificates.h"
#include "state/GameConfig.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Development game server (loopback only)"};
    int port = 0;
    std::vector<std::string> tls;
    std::string certificates;
    std::string keyFile;
    std::string stateFile;
    std::string publicKeyOut;
    bool printPublicKey = false;
    std::vector<std::string> clientSettings;
    devserver::DevServerOptions options;
    app.add_option("--port", port, "Port on 127.0.0.1; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--tls", tls, "Serve HTTPS with this certificate and key (PEM)")->expected(2)->check(CLI::ExistingFile);
    app.add_option("--certificates", certificates,
                   "Serve HTTPS with the development authority and loopback certificate of this folder "
                   "(made there when missing or about to expire)")
        ->excludes("--tls");
    app.add_option("--key", keyFile, "RSA key pair (PEM); made there when missing, otherwise a new pair per start");
    app.add_option("--state", stateFile, "JSON file keeping the registered users across restarts");
    app.add_option("--public-key-out", publicKeyOut, "Write the public key (XML key-value form) to this file");
    app.add_flag("--print-public-key", printPublicKey, "Print the public key (XML key-value form) and go on");
    app.add_option("--write-client-settings", clientSettings,
                   "Copy the client settings SOURCE to TARGET with this server's public key (and with "
                   "--certificates, the https scheme and the authority to trust), then exit")
        ->expected(2);
    std::string browserService;
    app.add_option("--browser-service", browserService,
                   "With --write-client-settings: name this browser service program in the settings and write "
                   "its own settings beside them")
        ->needs("--write-client-settings");
    app.add_option("--data", options.dataFolder, "Fixture folder: server.json, starter.json, players/, api/, pages/")
        ->check(CLI::ExistingDirectory);
    app.add_option("--content", options.contentFolders, "Folder whose files are served by hash (repeatable)");
    app.add_option("--term-version", options.termVersion,
                   "The terms version other/term reports instead of the fixtures' (empty: none, no agreement)");
    app.add_option("--player", options.player,
                   "New users start with the characters and teams of this fixture player (players/<name>.json); "
                   "\"tutorial\" plays the whole tutorial");
    app.add_option("--masters", options.masterFolder, "Folder of the master tables' CSV sources the shop sells from")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--development-store", options.developmentStore,
                 "Credit purchases without proof (the development store's) against the oldest open payload");
    std::string masterSettings;
    app.add_option("--master-settings", masterSettings,
                   "List the content folders' files in a content list \"resource\" among the master tables, "
                   "packed with the archive password of this client settings file")
        ->check(CLI::ExistingFile);
    app.add_flag("--control", options.control, "Answer the control paths below /control/ (faults, quest, clock, master, tutorial, requests)");
    CLI11_PARSE(app, argc, argv);

    if (!masterSettings.empty()) {
        if (auto loaded = GameConfig::Load(masterSettings); !loaded) {
            std::cerr << loaded.Error() << '\n';
            return 1;
        }
        options.archivePassword = GameConfig::ZipPassword();
    }

    auto keys = keyFile.empty() ? engine::Result<devserver::ServerKeyPair>(
                                      devserver::ServerKeyPair::Generate(devserver::ServerKeyFile::KeyBits))
                                : devserver::ServerKeyFile::LoadOrCreate(keyFile);
    if (!keys) {
        std::cerr << keys.Error() << '\n';
        return 1;
    }
    if (printPublicKey) std::cout << keys->PublicKeyXml() << '\n';
    if (!publicKeyOut.empty()) {
        std::ofstream out(publicKeyOut, std::ios::binary | std::ios::trunc);
        out << keys->PublicKeyXml() << '\n';
        if (!out.flush()) {
            std::cerr << publicKeyOut << ": cannot be written\n";
            return 1;
        }
    }
    // A year: the build keeps the files until they are about to expire.
    constexpr int CertificateDays = 365;
    std::filesystem::path extraCaFile;
    if (!certificates.empty()) {
        const auto files = devserver::DevelopmentCertificates::WriteUnlessValid(
            certificates, devserver::DevelopmentCertificates::Loopback(), CertificateDays);
        if (!files) {
            std::cerr << files.Error() << '\n';
            return 1;
        }
        extraCaFile = files->ca;
        tls = {files->certificate.string(), files->key.string()};
    }
    if (clientSettings.size() == 2) {
        const auto written = devserver::ClientSettings::WriteWithPublicKey(clientSettings[0], clientSettings[1],
                                                                           keys->PublicKeyXml(), extraCaFile,
                                                                           browserService);
        if (!written) std::cerr << written.Error() << '\n';
        return written ? 0 : 1;
    }
    auto users = stateFile.empty() ? engine::Result<devserver::UserStore>(devserver::UserStore())
                                   : devserver::UserStore::Open(stateFile);
    if (!users) {
        std::cerr << users.Error() << '\n';
        return 1;
    }

    // The signals are waited for on this thread; the server's threads inherit the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    if (tls.size() == 2) {
        options.tlsCertificate = tls[0];
        options.tlsKey = tls[1];
    }
    devserver::DevServer server(std::move(options), std::move(*keys), std::move(*users));
    const auto listening = server.Start(port);
    if (!listening) {
        std::cerr << listening.Error() << '\n';
        return 1;
    }
    std::cout << "listening on " << server.Scheme() << "://127.0.0.1:" << *listening << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
