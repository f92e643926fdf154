/*
 * Exposes the backend's services as HTTP endpoints and owns them for the server's lifetime. Impl
 * opens the database, loads the schema catalog, builds the services on both and registers the
 * routes. A request passes the pre-routing handler (stopping check, injected faults), then its
 * route, where guarded() usually runs the handler, turns exceptions into JSON errors and hands the
 * HttpReply to write(). Long-lived replies go through stream(), whose producer runs after the
 * handler has returned. run() binds, starts the recurring timer and blocks; stop() ends the timer
 * and the streams before it shuts the server down.
 */
#include "core/backend_server.h"

#include <httplib.h>

#include <QFile>
#include <QJsonDocument>
#include <QUrl>
#include <chrono>
#include <thread>
#include <cstdio>

#include "auth/auth_service.h"
#include "auth/crypto.h"
#include "auth/jwt.h"
#include "auth/session_tokens.h"
#include "core/api_error.h"
#include "core/database.h"
#include "core/query_string.h"
#include "core/schema_builder.h"
#include "core/schema_catalog.h"
#include "core/fault_injector.h"
#include "core/http_server.h"
#include "core/peer_address.h"
#include "core/app_release.h"
#include "core/remote_config.h"
#include "functions/account_deletion.h"
#include "functions/agent_answer.h"
#include "functions/agent_pacing.h"
#include "functions/bank_sync.h"
#include "functions/bank_data_service.h"
#include "functions/demo_bank_data_seed.h"
#include "functions/parse_worker.h"
#include "functions/push_relay.h"
#include "functions/budget_proposal.h"
#include "functions/demo_seed.h"
#include "functions/capture_mail.h"
#include "functions/notification_capture.h"
#include "functions/exchange_rate_book.h"
#include "functions/transaction_parser.h"
#include "functions/receipt_book.h"
#include "functions/voice_clips.h"
#include "jobs/recurring_job.h"
#include "jobs/recurring_job_timer.h"
#include "sync/sync_stream.h"
#include "rest/rest_service.h"
#include "rest/rpc_service.h"
#include "storage/storage_service.h"

namespace {

// Set by the pre-routing handler and read by the logger. httplib runs both on the worker thread
// that serves the request, so no lock is needed, and each request on a kept-alive connection sets
// it anew.
thread_local std::chrono::steady_clock::time_point tRequestStart;

QString header(const httplib::Request& req, const char* name) {
    return QString::fromStdString(req.get_header_value(name));
}

// Sends the first form of content the reply has: the stream, then jsonText, then body. An empty
// 200 still goes through set_content and gets its content type, while an empty 204 gets neither
// body nor type.
void write(httplib::Response& res, HttpReply reply) {
    res.status = reply.status;
    for (const auto& [k, v] : reply.headers) res.set_header(k, v);
    if (reply.stream) {
        // The provider runs after the handler has returned and this reply is gone, so the producer
        // is moved into the lambda rather than captured by reference.
        res.set_chunked_content_provider(reply.contentType, [produce = std::move(reply.stream)](size_t, httplib::DataSink& sink) {
            const HttpReply::PieceWriter piece = [&sink](std::string_view bytes) { return sink.write(bytes.data(), bytes.size()); };
            try {
                // The producer writes the whole reply within one call of the provider. False ends
                // it without the closing chunk, so the client can tell a broken reply from a
                // complete one.
                if (!produce(piece)) return false;
            } catch (const std::exception& e) {
                // The status line has gone out already: the client sees the reply cut short.
                std::fprintf(stderr, "[backend] reply failed after its first piece: %s\n", e.what());
                return false;
            }
            sink.done();
            return true;
        });
    } else if (!reply.jsonText.empty()) {
        res.body = std::move(reply.jsonText);
        res.set_header("Content-Type", reply.contentType);
    } else if (!reply.body.isEmpty() || reply.status != 204) {
        res.set_content(reply.body.constData(), static_cast<size_t>(reply.body.size()), reply.contentType);
    }
}

// The auth endpoints answer errors in their own form: {code: status, error_code, msg}.
HttpReply authErrorReply(const ApiError& e) {
    return HttpReply::json(e.status, QJsonObject{{"code", e.status}, {"error_code", e.code}, {"msg", e.message}});
}

}  // namespace

// The order of the members matters: they are initialized as declared, whatever the initializer
// list says, and destroyed in reverse. A member must therefore stand below whatever it is built
// from, such as db, settings or rates.
struct BackendServer::Impl {
    // Leaves the port alone, so the schema, reference data and rates are in place before the first
    // request. With readWorkers at 4 the database is given 16 connections, enough for four long
    // reads at once. The initializers read settings, not s, which has been moved from.
    explicit Impl(BackendSettings s)
        : settings(std::move(s)),
          // Each long read in progress holds up to readWorkers pooled connections.
          db(settings.databasePath.toStdString(), static_cast<size_t>(settings.readWorkers) * 4),
          tokens(db, settings),
          auth(db, settings, tokens),
          storage(db, settings) {
        QFile description(QStringLiteral(":/schema/relations.json"));
        // Without a schema description the backend still serves auth and storage.
        if (description.open(QIODevice::ReadOnly)) catalog.load(description.readAll());
        else std::fprintf(stderr, "[schema] no schema description was built in; no relations are served\n");
        SchemaBuilder::apply(db.connection(), catalog);
        RangedListRead::Settings rangedReads;
        rangedReads.workers = static_cast<size_t>(settings.readWorkers);
        rangedReads.valuesPerRange = static_cast<size_t>(settings.readRangeValues);
        // rest comes first because rpc borrows its access() and sync and agent take *rest. All
        // three are declared below rest, so they are destroyed before it.
        rest = std::make_unique<RestService>(db, catalog, rangedReads);
        rpc = std::make_unique<RpcService>(db, catalog, rest->access());
        deletion = std::make_unique<AccountDeletion>(db, catalog, storage);
        sync = std::make_unique<SyncStream>(db, catalog, *rest, settings.syncLogKeep);
        agent = std::make_unique<AgentAnswer>(*rest);
        DemoSeed::addReferenceData(db, catalog, storage);
        // Without a schema description this relation is missing from the catalog, and the rates
        // are then left alone. The defaults go in before the operator's file is read.
        if (catalog.relation(QStringLiteral("exchange_rate_latest"))) {
            rates.seedDefaults();
            rates.refreshFromFile();
        }
        // Replies go out in several writes (headers, body pieces, the closing chunk); with
        // the small-segment delay on, a short last write waits for the client's delayed
        // acknowledgement, some 40 ms.
        server.set_tcp_nodelay(true);
        routes();
    }

    // Runs a handler, answering its failures as the backend does.
    void guarded(httplib::Response& res, const std::function<HttpReply()>& handler, bool authForm = false) {
        // ApiError derives from std::runtime_error, so its catch must stay above the one for
        // std::exception; the other way round a 403 would be answered as a 500. A streamed reply's
        // producer runs after this try has ended, so write() deals with its failures.
        try {
            write(res, handler());
        } catch (const ApiError& e) {
            if (authForm) write(res, authErrorReply(e));
            else write(res, HttpReply{e.status, e.toJson(), "application/json", {}, {}});
        } catch (const std::exception& e) {
            std::fprintf(stderr, "[backend] internal error: %s\n", e.what());
            write(res, HttpReply{500, ApiError(500, "XX000", "internal error").toJson(), "application/json", {}, {}});
        }
    }

    Caller caller(const httplib::Request& req) {
        return tokens.callerFor(header(req, "Authorization"), header(req, "apikey"));
    }

    void routes() {
        server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
            tRequestStart = std::chrono::steady_clock::now();
            server.keepLoopbackRepliesUncompressed(req);
            // Paired with requestEnds in the logger. A request that arrives while the server is
            // stopping gets its 503 here and reaches no service.
            if (!server.requestStarts(req)) {
                write(res, HttpReply{503, ApiError(503, "stopping", "the server is stopping").toJson(),
                                     "application/json", {}, {}});
                return httplib::Server::HandlerResponse::Handled;
            }
            // Admin calls are exempt from injected faults. A fault on the prefix / would otherwise
            // also hit DELETE /admin/v1/faults, the call that removes it.
            if (req.path.rfind("/admin/", 0) == 0) return httplib::Server::HandlerResponse::Unhandled;
            // The false asks for a fault on the whole reply; stream() asks with true for the kind
            // that cuts or garbles a stream.
            const auto fault =
                faults.take(QString::fromStdString(req.path), false, QString::fromStdString(req.method));
            if (!fault) return httplib::Server::HandlerResponse::Unhandled;
            // A fault without a status just slows the request: delay_ms 500 alone waits 500 ms and
            // then lets the real handler answer, while with status 503 the wait ends in the
            // injected reply. The sleep holds this worker thread meanwhile.
            if (fault->delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
            if (fault->status == 0) return httplib::Server::HandlerResponse::Unhandled;
            write(res, HttpReply{fault->status,
                                 fault->body ? *fault->body : ApiError(fault->status, "injected", "injected fault").toJson(),
                                 fault->contentType, {}, {}});
            return httplib::Server::HandlerResponse::Handled;
        });
        // One line per request: method, path, status and time. Never the query, the
        // headers or the body, which may carry tokens or the user's data.
        server.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
            server.requestEnds(req);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tRequestStart).count();
            std::fprintf(stderr, "[backend] %s %s %d %.1fms\n", req.method.c_str(), req.path.c_str(), res.status, ms);
        });

        auto authHandler = [this](const httplib::Request& req, httplib::Response& res) {
            guarded(
                res,
                [&] {
                    // The captured part keeps its slash: /auth/v1/token gives /token. req.path has
                    // lost the query, so the parameters are parsed from req.target.
                    AuthRequest a{req.method, QString::fromStdString(req.matches[1].str()), parseQueryString(req.target),
                                  QByteArray::fromStdString(req.body), header(req, "Authorization"),
                                  header(req, "apikey")};
                    return auth.handle(a);
                },
                true);
        };
        for (auto method : {&httplib::Server::Get, &httplib::Server::Put}) (server.*method)(R"(/auth/v1(/[a-z_]+))", authHandler);
        server.Post(R"(/auth/v1(/[a-z_]+))", authHandler);

        server.Post(R"(/rest/v1/rpc/([A-Za-z0-9_]+))", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                return rpc->call(QString::fromStdString(req.matches[1].str()), QByteArray::fromStdString(req.body),
                                 caller(req));
            });
        });
        auto restHandler = [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                // The operator's rates file is looked at when the rates are read.
                if (req.matches[1].str().rfind("exchange_rate", 0) == 0) rates.refreshFromFile();
                RestRequest r{req.method,           QString::fromStdString(req.matches[1].str()), parseQueryString(req.target),
                              header(req, "Prefer"), header(req, "Accept"), QByteArray::fromStdString(req.body)};
                return rest->handle(r, caller(req));
            });
        };
        // A single segment without a slash, so /rest/v1/rpc/name cannot land here, whatever the
        // order of registration.
        const char* restPath = R"(/rest/v1/([^/]+))";
        server.Get(restPath, restHandler);
        server.Post(restPath, restHandler);
        server.Patch(restPath, restHandler);
        server.Delete(restPath, restHandler);

        server.Get(R"(/storage/v1/object/public/([^/]+)/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                // Reads no token: the caller is an empty Caller and the true marks the access as
                // public. The path public/pics/a/b.png gives pics and a/b.png, as the second group
                // takes the remaining slashes.
                return storage.download(QString::fromStdString(req.matches[1].str()),
                                        QString::fromStdString(req.matches[2].str()), true, Caller{});
            });
        });
        // The lookahead keeps public paths out of this route. Without it public/pics/a.png would
        // match here too, read as the object pics/a.png in public.
        server.Get(R"(/storage/v1/object/(?!public/)([^/]+)/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                return storage.download(QString::fromStdString(req.matches[1].str()),
                                        QString::fromStdString(req.matches[2].str()), false, caller(req));
            });
        });
        auto uploadHandler = [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                QByteArray bytes = QByteArray::fromStdString(req.body);
                // Of a multipart form the first file is taken, first by field name since httplib
                // keeps the files in a multimap; further files are ignored. Otherwise the raw body
                // is the content.
                if (req.is_multipart_form_data() && !req.files.empty()) bytes = QByteArray::fromStdString(req.files.begin()->second.content);
                // PUT always sets upsert; POST needs the header x-upsert with exactly true, so
                // True or 1 does not count.
                const bool upsert = req.method == "PUT" || req.get_header_value("x-upsert") == "true";
                return storage.upload(QString::fromStdString(req.matches[1].str()),
                                      QString::fromStdString(req.matches[2].str()), bytes, upsert, caller(req));
            });
        };
        server.Post(R"(/storage/v1/object/([^/]+)/(.+))", uploadHandler);
        server.Put(R"(/storage/v1/object/([^/]+)/(.+))", uploadHandler);

        // Before the general function route, which would otherwise take it.
        server.Post(R"(/functions/v1/dovra-agent)", [this](const httplib::Request& req, httplib::Response& res) {
            // Not run through guarded(), as agentStream fills the response itself instead of
            // returning an HttpReply. What is caught here was thrown before the stream was set up,
            // such as the 401; later failures are dealt with inside the stream.
            try {
                agentStream(req, res);
            } catch (const ApiError& e) {
                write(res, HttpReply{e.status, e.toJson(), "application/json", {}, {}});
            }
        });

        server.Post(R"(/functions/v1/([A-Za-z0-9_-]+))", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] { return function(QString::fromStdString(req.matches[1].str()), req); });
        });

        auto syncHandler = [this](const httplib::Request& req, httplib::Response& res) {
            try {
                // The sign-in check comes before stream(): once the status line of a stream is
                // out, a 401 can no longer be sent.
                const Caller who = caller(req);
                if (who.isAnonymous()) throw ApiError(401, "unauthorized", QStringLiteral("sign in first"));
                const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
                // The checkpoint may come as a number or a text. toInteger keeps all the digits:
                // 1234567 becomes "1234567", where QString::number on the double would give
                // 1.23457e+06. A missing or null checkpoint becomes an empty text.
                const QJsonValue cp = body.value("checkpoint");
                const QString checkpoint = cp.isDouble() ? QString::number(cp.toInteger()) : cp.toString();
                stream(res, "application/x-ndjson", QString::fromStdString(req.path),
                       [this, who, checkpoint](const auto& write) { sync->serve(who, checkpoint, write, settings.syncKeepAliveMs); });
            } catch (const ApiError& e) {
                write(res, HttpReply{e.status, e.toJson(), "application/json", {}, {}});
            }
        };
        server.Post("/sync/stream", syncHandler);

        server.Get("/remote-config/v1", [this](const httplib::Request&, httplib::Response& res) {
            write(res, HttpReply::json(200, RemoteConfig::values(settings.remoteConfigFile, settings.localCopy)));
        });

        server.Get("/app-release/v1/latest", [this](const httplib::Request&, httplib::Response& res) {
            write(res, HttpReply::json(200, AppRelease::latest(settings.appReleaseFile)));
        });

        server.Post("/admin/v1/faults", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                // Text that is no JSON, or JSON that is no object, becomes an empty object, here
                // and wherever a body is parsed this way. It then meets the same field checks as a
                // request with the fields left out.
                const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
                FaultInjector::Fault fault;
                fault.pathPrefix = o.value("path").toString();
                fault.method = o.value("method").toString();
                fault.status = o.value("status").toInt();
                fault.delayMs = o.value("delay_ms").toInt();
                // -1 marks a field that was left out, which keeps it apart from a given 0. status
                // has no such mark: 0 means no status and lets the request through after its
                // delay.
                fault.cutAfterBytes = o.value("cut_after_bytes").toInt(-1);
                fault.malformedUtf8 = o.value("malformed_utf8").toBool();
                fault.times = o.value("times").toInt(-1);
                fault.skip = o.value("skip").toInt();
                if (o.contains("body")) {
                    // A number, a boolean or null is none of the kinds tested below, so toObject
                    // turns it into {}. A text such as {oops goes out unchanged, which lets a
                    // client be tried with broken JSON.
                    const QJsonValue body = o.value("body");
                    // A text is sent as it stands (also one that is no JSON); else as JSON.
                    fault.body = body.isString() ? body.toString().toUtf8()
                                 : body.isArray() ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                                                  : QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
                    // The pre-routing handler sends a body together with a status; with status 0
                    // the body would be dropped without a word, hence the refusal.
                    if (fault.status == 0) throw ApiError::badRequest(QStringLiteral("a body needs a status"));
                }
                if (o.contains("content_type")) fault.contentType = o.value("content_type").toString().toStdString();
                // Request paths begin with a slash, so a prefix without one could never match.
                // This also turns away a missing path, which reads as empty.
                if (!fault.pathPrefix.startsWith('/')) throw ApiError::badRequest(QStringLiteral("path must start with /"));
                faults.add(fault);
                return HttpReply::empty(204);
            });
        });
        server.Delete("/admin/v1/faults", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                faults.clear();
                return HttpReply::empty(204);
            });
        });
        server.Post("/admin/v1/exchange-rates", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
                if (!o.value("rates").isObject()) throw ApiError::badRequest(QStringLiteral("rates must be an object"));
                rates.replace(o.value("rate_date").toString(), o.value("rates").toObject());
                return HttpReply::empty(204);
            });
        });
        server.Post("/admin/v1/remote-config", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
                const QString item = o.value("item").toString();
                // isBool is strict: the text "true" or the number 1 is refused, where toBool would
                // quietly read either as false.
                if (item.isEmpty() || !o.value("true_false").isBool())
                    throw ApiError::badRequest(QStringLiteral("give item and true_false"));
                WriteTransaction tx(db.connection());
                DemoSeed::setRemoteConfigItem(db.connection(), catalog, item, o.value("true_false").toBool());
                tx.commit();
                return HttpReply::empty(204);
            });
        });
        server.Get("/push/v1/stream", [this](const httplib::Request& req, httplib::Response& res) {
            // The messaging token is the device's secret, as with the hosted push service.
            const QString token = QString::fromStdString(req.get_param_value("token"));
            // Checked before the stream opens, and answered directly because this handler does not
            // run through guarded(). The limit counts UTF-16 units: 256 pass, 257 are refused.
            if (token.isEmpty() || token.size() > 256) {
                const ApiError e = ApiError::badRequest(QStringLiteral("token is required"));
                write(res, HttpReply{e.status, e.toJson(), "application/json", {}, {}});
                return;
            }
            stream(res, "text/event-stream", QString::fromStdString(req.path),
                   [this, token](const auto& write) { push.serve(token, write, settings.syncKeepAliveMs); });
        });
        server.Delete("/push/v1/stream", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                // Holding the token is the proof: whoever gives it up ends its stream and
                // its registration, signed in or not.
                const QString token = QString::fromStdString(req.get_param_value("token"));
                if (token.isEmpty()) throw ApiError::badRequest(QStringLiteral("token is required"));
                // The live stream is told first, then the stored registration goes. A token that
                // was not registered deletes no row and still gets 204, so the call can be
                // repeated.
                push.forget(token);
                db.connection().run("DELETE FROM _push_tokens WHERE token = ?", {token.toStdString()});
                return HttpReply::empty(204);
            });
        });
        server.Post("/admin/v1/push", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
                if (o.contains("data") && !o.value("data").isObject())
                    throw ApiError::badRequest(QStringLiteral("data must be an object"));
                const QJsonObject message{{"title", o.value("title").toString()},
                                          {"body", o.value("body").toString()},
                                          {"data", o.value("data").toObject()}};
                QStringList tokens;
                // token wins when both are given. With user_id the message goes to each of the
                // user's registered tokens; a user with none gives an empty list and the reply
                // delivered 0, still with status 200. The count is of tokens addressed, not of
                // devices that were listening.
                if (o.value("token").isString()) {
                    tokens << o.value("token").toString();
                } else if (o.value("user_id").isString()) {
                    for (const auto& row : db.connection().query("SELECT token FROM _push_tokens WHERE user_id = ?",
                                                                 {o.value("user_id").toString().toStdString()}))
                        tokens << QString::fromStdString(std::get<std::string>(row[0]));
                } else {
                    throw ApiError::badRequest(QStringLiteral("give token or user_id"));
                }
                for (const QString& token : tokens) push.deliver(token, message);
                return HttpReply::json(200, QJsonObject{{"delivered", static_cast<int>(tokens.size())}});
            });
        });
        server.Post("/admin/v1/recurring/run", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
                QDateTime now = QDateTime::currentDateTimeUtc();
                if (o.contains("now")) {
                    // A text without a zone parses as local time. The change of spec below keeps
                    // the clock reading, so 09:00 stays 09:00 and counts as UTC, where toUTC would
                    // shift it by the machine's offset. A text ending in Z or +02:00 brings its
                    // own spec and is left as it is.
                    now = QDateTime::fromString(o.value("now").toString(), Qt::ISODateWithMs);
                    if (!now.isValid()) throw ApiError::badRequest(QStringLiteral("now must be an ISO date-time"));
                    // Without a zone the time is UTC, as everywhere in this backend.
                    if (now.timeSpec() == Qt::LocalTime) now.setTimeSpec(Qt::UTC);
                }
                const RecurringJob::Outcome done = recurring.run(now);
                return HttpReply::json(200, QJsonObject{{"booked", done.booked},
                                                        {"definitions", done.definitions},
                                                        {"skipped", done.skipped}});
            });
        });
        server.Post("/admin/v1/voice-clips", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
                // Audio, when given, is hashed here and takes precedence over sha256. A SHA-256 in
                // hex has 64 digits, so the length check below can fail for a hash the request
                // brought along, not for one made here.
                const QString hash = o.contains("audio_base64")
                                         ? Crypto::sha256Hex(QByteArray::fromBase64(o.value("audio_base64").toString().toLatin1()))
                                         : o.value("sha256").toString();
                if (hash.size() != 64 || o.value("text").toString().isEmpty())
                    throw ApiError::badRequest(QStringLiteral("give sha256 (or audio_base64) and text"));
                voiceClips.remember(hash, o.value("text").toString());
                return HttpReply::empty(204);
            });
        });
        server.Post("/admin/v1/capture-mail", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                const QJsonObject mail = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
                return HttpReply::json(201, captureMail.receive(mail));
            });
        });
        server.Post("/admin/v1/receipts", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
                // Picture bytes win over a given hash. receiptAt() later hands the stored
                // picture's bytes to the same book, so the same picture encoded anew has another
                // hash and is not recognized by this entry.
                const QString hash = o.contains("image_base64")
                                         ? Crypto::sha256Hex(QByteArray::fromBase64(o.value("image_base64").toString().toLatin1()))
                                         : o.value("sha256").toString();
                ReceiptBook::Receipt receipt;
                receipt.title = o.value("title").toString();
                for (const QJsonValue& line : o.value("lines").toArray()) receipt.lines << line.toString();
                if (hash.size() != 64 || receipt.lines.isEmpty())
                    throw ApiError::badRequest(QStringLiteral("give sha256 (or image_base64) and lines"));
                receipts.remember(hash, receipt);
                return HttpReply::empty(204);
            });
        });

        server.Post("/admin/v1/agent-pacing", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
                AgentPacing::Plan plan;
                // With -1 a stall or an error never happens, as agentStream compares these fields
                // with a count that starts at 0; a given 0 acts before the first delta.
                plan.gapMs = o.value("gap_ms").toInt();
                plan.stallAfterDeltas = o.value("stall_after_deltas").toInt(-1);
                plan.stallMs = o.value("stall_ms").toInt();
                plan.errorAfterDeltas = o.value("error_after_deltas").toInt(-1);
                plan.times = o.value("times").toInt(1);
                // The gap may last up to one minute and the stall up to ten, since each of these
                // sleeps holds a worker thread for its whole length.
                if (plan.gapMs < 0 || plan.stallMs < 0 || plan.gapMs > 60000 || plan.stallMs > 600000)
                    throw ApiError::badRequest(QStringLiteral("gap_ms and stall_ms are milliseconds from 0"));
                agentPacing.set(plan);
                return HttpReply::empty(204);
            });
        });

        // The test bank's pages: the link page (the bank, its accounts, Continue), whose
        // Continue sends the browser on to the app's callback with the link's public
        // token, and the page that confirms a removal, which sends it there with the
        // state alone.
        server.Get("/test-bank/link", [this](const httplib::Request& req, httplib::Response& res) {
            const std::optional<QString> page = bankSync.linkPage(QString::fromStdString(req.get_param_value("state")));
            if (!page) {
                res.status = 404;
                return;
            }
            res.set_content(page->toStdString(), "text/html; charset=utf-8");
        });
        // An empty target means there is nowhere to send the browser, which is answered with a
        // bare 404. Status 303 makes the browser fetch the target with GET.
        const auto redirectTo = [](httplib::Response& res, const QString& target) {
            if (target.isEmpty()) res.status = 404;
            else res.set_redirect(target.toStdString(), 303);
        };
        server.Get("/test-bank/link/continue", [this, redirectTo](const httplib::Request& req, httplib::Response& res) {
            redirectTo(res, bankSync.linkPageRedirect(QString::fromStdString(req.get_param_value("state"))));
        });
        server.Get("/test-bank/remove", [this, redirectTo](const httplib::Request& req, httplib::Response& res) {
            redirectTo(res, bankSync.removalRedirect(QString::fromStdString(req.get_param_value("state"))));
        });
        server.Post("/admin/v1/bank-connection-status", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
                const QString status = o.value("status").toString();
                // connection_id must be a JSON number. The text "12" is refused, since toInteger
                // would read it as 0.
                if (status.isEmpty() || !o.value("connection_id").isDouble())
                    throw ApiError::badRequest(QStringLiteral("give connection_id and status"));
                if (!bankSync.setStatus(o.value("connection_id").toInteger(), status))
                    throw ApiError(404, "not_found", QStringLiteral("no such connection"));
                return HttpReply::empty(204);
            });
        });

        bankDataRoutes();

        server.Post("/test-idp/token", [this](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] { return testIdentityToken(req); });
        });
    }

    // The stand-ins of the older bank import: the bank-data service and the parse
    // worker (the user's session required), with the admin door tests and the demo use.
    void bankDataRoutes() {
        // This helper and the next are copied into the handlers, which live on after this method
        // returns; captured by reference they would dangle.
        const auto bodyOf = [](const httplib::Request& req) {
            return QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
        };
        // The prefix is matched with its capital and its space: "Bearer abc" gives abc, while
        // "bearer abc" or a missing header gives an empty text. 7 is the prefix's length.
        const auto bearerOf = [](const httplib::Request& req) {
            const QString h = header(req, "Authorization");
            return h.startsWith(QLatin1String("Bearer ")) ? h.mid(7) : QString();
        };
        server.Post("/bank-data/v1/auth/customer/token", [this, bodyOf](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] { return bankData.customerToken(bodyOf(req)); });
        });
        server.Post("/bank-data/v1/auth/token/refresh", [this, bodyOf, bearerOf](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] { return bankData.refreshLogin(bearerOf(req), bodyOf(req)); });
        });
        server.Get(R"(/bank-data/v1/transactions/([^/]+))", [this, bearerOf](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                const QString account = QUrl::fromPercentEncoding(QByteArray::fromStdString(req.matches[1].str()));
                // atoi returns 0 for text it cannot read, so a missing or non-numeric offset or
                // limit arrives as 0.
                return bankData.transactions(bearerOf(req), account, std::atoi(req.get_param_value("offset").c_str()),
                                             std::atoi(req.get_param_value("limit").c_str()));
            });
        });
        server.Post("/parse-worker/", [this, bodyOf](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                if (caller(req).isAnonymous()) throw ApiError(401, "unauthorized", QStringLiteral("sign in first"));
                // Made anew for each request, so it works with the rates as they are now.
                const TransactionParser parser(rates.ratesPerUsd());
                return HttpReply::json(200, ParseWorker(parser).reply(bodyOf(req)));
            });
        });
        server.Post("/admin/v1/bank-data/logins", [this, bodyOf](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                const QJsonObject o = bodyOf(req);
                if (o.value("account_id").toString().isEmpty()) throw ApiError::badRequest(QStringLiteral("give account_id"));
                const QString token = bankData.addLogin(o.value("account_id").toString(), o.value("postings").toArray());
                return HttpReply::json(200, QJsonObject{{"refresh_token", token}});
            });
        });
        server.Post("/admin/v1/bank-data/postings", [this, bodyOf](const httplib::Request& req, httplib::Response& res) {
            guarded(res, [&] {
                requireAdmin(req);
                const QJsonObject o = bodyOf(req);
                bankData.addPostings(o.value("account_id").toString(), o.value("postings").toArray());
                return HttpReply::empty(204);
            });
        });
    }

    // The receipt in the picture at this backend's public storage address, or none.
    std::optional<ReceiptBook::Receipt> receiptAt(const QString& url) {
        // The host in the address is ignored, and the picture is read from this storage rather
        // than fetched over the network. After the marker, pics/u1/a.jpg?v=2 is cut at the
        // question mark and split at its first slash into pics and u1/a.jpg.
        const QString marker = QStringLiteral("/storage/v1/object/public/");
        const qsizetype at = url.indexOf(marker);
        if (at < 0) return std::nullopt;
        // The query is cut off before decoding, so an encoded %3F inside a name is not mistaken
        // for its start.
        const QString object = QUrl::fromPercentEncoding(url.mid(at + marker.size()).section('?', 0, 0).toUtf8());
        try {
            // Read with an empty caller, as the public would. An ApiError from the download
            // becomes no receipt, and function() then answers with the unreadable-picture reply
            // instead of an error.
            const HttpReply picture = storage.download(object.section('/', 0, 0), object.section('/', 1), true, Caller());
            return receipts.read(picture.body);
        } catch (const ApiError&) {
            return std::nullopt;
        }
    }

    // The checks run top down, so their order is part of the behaviour: an unknown name from an
    // anonymous caller gets 401, not 404, and a function moved above the sign-in check would be
    // open to callers without a session.
    HttpReply function(const QString& name, const httplib::Request& req) {
        const Caller who = caller(req);
        // A multipart request, as voice-transcribe needs, is no JSON and leaves this empty; that
        // branch reads the form's files instead.
        const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
        // These read nothing of the caller's: the app sends them with the project key.
        if (name == "add-transaction-current-v2") {
            const TransactionParser parser(rates.ratesPerUsd());
            if (body.value("imageUrl").toString().isEmpty()) return HttpReply::json(200, parser.reply(body));
            const std::optional<ReceiptBook::Receipt> receipt = receiptAt(body.value("imageUrl").toString());
            if (!receipt) return HttpReply::json(200, ReceiptBook::unreadablePictureReply(body));
            return HttpReply::json(200, parser.reply(ReceiptBook::asParseRequest(body, *receipt)));
        }
        if (name == "budget-with-ai") return HttpReply::json(200, BudgetProposal::reply(QByteArray::fromStdString(req.body)));
        if (who.isAnonymous()) throw ApiError(401, "unauthorized", QStringLiteral("sign in first"));
        if (name == "voice-transcribe") {
            if (!req.has_file("file")) throw ApiError::badRequest(QStringLiteral("a multipart \"file\" is required"));
            const QString text = voiceClips.transcribe(QByteArray::fromStdString(req.get_file_value("file").content));
            // isNull, not isEmpty: the test is for no result at all, not for an empty text.
            if (text.isNull())
                throw ApiError(422, "not_transcribed", QStringLiteral("This recording could not be transcribed."));
            // The language it was asked to hear, as a transcription service reports it.
            const QString language = req.has_file("language")
                                         ? QString::fromStdString(req.get_file_value("language").content)
                                         : QString();
            return HttpReply::json(200, QJsonObject{{"text", text}, {"language", language}});
        }
        if (name == "delete-account") {
            // The account comes from the caller's session, never from the body, so a request
            // cannot name someone else's account.
            deletion->deleteUser(who.userId);
            return HttpReply::json(200, QJsonObject{{"success", true}});
        }
        if (name == "cas-link-v1") return bankSync.link(who, body);
        if (name == "cas-sync-v1") return bankSync.sync(who, body);
        if (name == "notification-capture-v1") return HttpReply::json(200, notificationCapture.reply(who, body));
        throw ApiError(404, "not_found", QStringLiteral("Function not found"));
    }

    // Writes one streamed response: `produce` gets a writer that reports whether the
    // client still listens; injected cuts and malformed bytes apply here.
    void stream(httplib::Response& res, const char* contentType, const QString& path,
                std::function<void(const std::function<bool(const std::string&)>&)> produce) {
        // Taken once as the stream opens and copied into the provider; one FaultyWriter then
        // applies it across all the pieces.
        auto fault = faults.take(path, true);
        res.set_chunked_content_provider(contentType, [produce, fault](size_t, httplib::DataSink& sink) {
            FaultyWriter faulty(fault);
            bool cut = false;
            // False tells the producer to stop. cut records that the stop was injected, as opposed
            // to a write the client no longer takes, and decides below how the stream ends.
            const auto writer = [&](const std::string& bytes) {
                const auto filtered = faulty.filter(bytes);
                if (!filtered) {
                    cut = true;
                    return false;
                }
                return sink.write(filtered->data(), filtered->size());
            };
            try {
                // Runs the whole stream inside this one provider call and holds the worker thread
                // until the producer returns. After an exception the status line has long been
                // sent, so the stream is broken off and the cause logged.
                produce(writer);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "[backend] stream failed: %s\n", e.what());
                return false;
            }
            // A cut stream ends without its closing chunk, like a dropped connection.
            if (cut) return false;
            // Writes the closing chunk and tells httplib that nothing more comes; without it the
            // provider would be called again and the producer would start over.
            sink.done();
            return true;
        });
    }

    void agentStream(const httplib::Request& req, httplib::Response& res) {
        const Caller who = caller(req);
        if (who.isAnonymous()) throw ApiError(401, "unauthorized", QStringLiteral("sign in first"));
        const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
        // Taken after the sign-in check, so that a refused request uses up no plan.
        const std::optional<AgentPacing::Plan> pacing = agentPacing.take();
        stream(res, "text/event-stream", QString::fromStdString(req.path), [this, who, body, pacing](const auto& write) {
            bool first = true;
            int deltas = 0;
            // Sends one server-sent event and returns whether to go on; the calls below stop at
            // the first false. The gap comes before an event and is left out for the first, so
            // start goes out at once.
            const auto event = [&](const char* name, const QJsonObject& data) {
                if (pacing && !first && pacing->gapMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pacing->gapMs));
                first = false;
                // deltas counts those already sent. With stall_after_deltas 2 the first two go out
                // and the third waits; with error_after_deltas 2 an error event takes the third's
                // place and the answer ends without done. If both are 2 the stall comes first. The
                // string_view compares the text, where == on the char pointers would compare
                // addresses.
                if (pacing && std::string_view(name) == "delta") {
                    if (deltas == pacing->stallAfterDeltas) std::this_thread::sleep_for(std::chrono::milliseconds(pacing->stallMs));
                    if (deltas == pacing->errorAfterDeltas) {
                        write("event: error\ndata: {\"message\":\"the agent stopped\"}\n\n");
                        return false;
                    }
                    ++deltas;
                }
                // Compact JSON escapes line breaks inside texts, so the data stays on one line;
                // the blank line after it ends the event.
                return write(std::string("event: ") + name + "\ndata: " +
                             QJsonDocument(data).toJson(QJsonDocument::Compact).toStdString() + "\n\n");
            };
            if (!event("start", {})) return;
            if (!event("tool_start", {{"name", "transactions_summary"}})) return;
            // answer() is given just the body, so the caller is made known through this scope. It
            // is opened inside the producer because that runs after the handler has returned.
            CallerScope scope(who);
            QString answer;
            try {
                answer = agent->answer(body);
            } catch (const std::exception& e) {
                // The reply has already begun with status 200, so the failure is told as an event.
                event("error", {{"message", "could not read your transactions"}});
                return;
            }
            if (!event("tool", {{"name", "transactions_summary"}})) return;
            // Each word goes out with a space after it: "You spent 5" becomes three deltas and
            // ends with an extra space. Double spaces survive, as split keeps empty pieces, and an
            // empty answer still sends one delta with a single space.
            for (const QString& piece : answer.split(' ')) {
                if (!event("delta", {{"text", piece + ' '}})) return;
            }
            event("done", {});
        });
    }

    // Admin endpoints answer only on loopback and only with the admin token.
    void requireAdmin(const httplib::Request& req) {
        // An unset admin token closes these endpoints; without the isEmpty test a request lacking
        // the header would match it, empty against empty. The comparison takes constant time so
        // that its duration tells nothing of the token, and all three refusals share one reply.
        const QByteArray token = QByteArray::fromStdString(req.get_header_value("x-admin-token"));
        if (!isLoopbackPeer(req.remote_addr) || settings.adminToken.isEmpty() || !Crypto::constantTimeEquals(token, settings.adminToken))
            throw ApiError(403, "forbidden", QStringLiteral("admin access refused"));
    }

    // The local identity provider: signs an id token for whoever asks, so that the
    // Google and Apple sign-ins run end to end here.
    HttpReply testIdentityToken(const httplib::Request& req) {
        const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
        const QString subject = body.value("sub").toString();
        if (subject.isEmpty()) throw ApiError::badRequest(QStringLiteral("sub is required"));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The token lasts 600 seconds, ten minutes, from now. The request can choose aud, which
        // otherwise has a fixed default. The casts are exact, as a double holds whole numbers up
        // to 2^53.
        QJsonObject claims{{"iss", settings.publicUrl() + "/test-idp"},
                           {"sub", subject},
                           {"aud", body.value("aud").toString("dovra")},
                           {"iat", static_cast<double>(now)},
                           {"exp", static_cast<double>(now + 600)}};
        // email and nonce are left out of the token when the request has none, rather than set to
        // null.
        if (body.contains("email")) claims.insert("email", body.value("email"));
        if (body.contains("nonce")) claims.insert("nonce", body.value("nonce"));
        return HttpReply::json(200, QJsonObject{{"id_token", QString::fromLatin1(Jwt::sign(claims, settings.idpKey))}});
    }

    BackendSettings settings;
    Database db;
    SchemaCatalog catalog;
    SessionTokens tokens;
    AuthService auth;
    StorageService storage;
    // This and the other unique_ptr services are filled in the constructor body, after the catalog
    // is loaded; an initializer here would run too early.
    std::unique_ptr<RestService> rest;
    std::unique_ptr<RpcService> rpc;
    std::unique_ptr<AccountDeletion> deletion;
    std::unique_ptr<SyncStream> sync;
    // Shared by the admin routes, the pre-routing handler and stream(), which run on different
    // worker threads.
    FaultInjector faults;
    VoiceClips voiceClips{db};
    AgentPacing agentPacing;
    ReceiptBook receipts{db};
    // Stands above notificationCapture, captureMail and recurring, which are built with it.
    ExchangeRateBook rates{db, settings.exchangeRatesFile};
    BankSync bankSync{db, settings.publicUrl(), settings.bank};
    BankDataService bankData{db, settings.bankDataClientId, settings.bankDataClientSecret};
    NotificationCapture notificationCapture{db, rates};
    CaptureMail captureMail{db, rates, settings.captureMailDomain};
    PushRelay push;
    std::unique_ptr<AgentAnswer> agent;
    // Destroyed before the services above it, which its handlers reach through this.
    HttpServer server;
    RecurringJob recurring{db, rates};
    // Last, so that it stops before anything it uses goes away.
    RecurringJobTimer recurringTimer{[this] { recurring.run(QDateTime::currentDateTimeUtc()); },
                                     settings.recurringPeriodSeconds};
};

BackendServer::BackendServer(BackendSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

// Defaulted here, where Impl is complete, because unique_ptr must be able to delete it; in a
// header that merely declares Impl this would not compile.
BackendServer::~BackendServer() = default;

QString BackendServer::anonKey() const { return impl_->tokens.anonKey(); }

// Called by neither the constructor nor run(), so the owner decides whether demo data goes in.
void BackendServer::seedDemo() {
    DemoSeed::addDemoUser(impl_->db, impl_->catalog, impl_->auth, impl_->settings.demoPassword,
                          impl_->settings.publicUrl());
    DemoSeed::addDemoBankDataLink(impl_->db, impl_->catalog, impl_->bankData);
}

bool BackendServer::run() {
    // Long-lived streams hold a worker each, so the pool is larger than the core count.
    impl_->server.new_task_queue = [] { return new httplib::ThreadPool(96); };
    const BackendSettings& s = impl_->settings;
    // stopped counts as success: the server was told to stop before it began to serve, which is an
    // orderly end. The two failures print their own line and return false.
    switch (impl_->server.bindExclusively(s.host.toStdString(), s.port)) {
    case HttpServer::Bound::stopped:
        return true;
    case HttpServer::Bound::portInUse:
        std::fprintf(stderr, "[backend] port %d is in use\n", s.port);
        return false;
    case HttpServer::Bound::failed:
        std::fprintf(stderr, "[backend] cannot listen on %s:%d\n", qPrintable(s.host), s.port);
        return false;
    case HttpServer::Bound::yes:
        break;
    }
    std::fprintf(stderr, "[backend] listening on %s\n", qPrintable(s.publicUrl()));
    // Started only once the port is held, so a second backend that finds the port in use does not
    // run the recurring job.
    impl_->recurringTimer.start();
    const bool served = impl_->server.serve();
    // serve() can also return without a call to stop(), so the timer is stopped here as well.
    // After stop() this is the second such call, which the timer has to allow.
    impl_->recurringTimer.stop();
    return served;
}

// Meant for another thread, as run() blocks in serve(). The order matters: an open sync or push
// stream holds a worker until its own serve() returns, so both are told to end before the server
// shuts down.
void BackendServer::stop() {
    impl_->recurringTimer.stop();
    impl_->sync->stop();
    impl_->push.stop();
    impl_->server.shutDown();
}
