// SPDX-License-Identifier: MIT
#include "forms/screenportal.h"

#include <QDBusAbstractInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>
#include <QUrl>
#include <QVariantMap>
#include <memory>

#include "forms/picturesource.h"

namespace sethulp {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");

// The portal's answers in a Response: the user said yes, or no.
constexpr uint kPortalSuccess = 0;
constexpr uint kPortalCancelled = 1;

// The request object on which the portal answers. Its Response signal reaches Qt's signal of
// the same name as soon as something connects to it.
class PortalRequest final : public QDBusAbstractInterface {
    Q_OBJECT

  public:
    PortalRequest(const QString& path, const QDBusConnection& bus)
        : QDBusAbstractInterface(kPortalService, path, "org.freedesktop.portal.Request", bus,
                                 nullptr) {}

  signals:
    void Response(uint response, const QVariantMap& results);
};

// The request's path that the portal takes for `token`, known before the call so that its
// answer cannot come before we listen.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService().mid(1);
    sender.replace('.', '_');
    return kPortalPath + QStringLiteral("/request/") + sender + '/' + token;
}

CapturedScreens FromResponse(uint response, const QVariantMap& results) {
    if (response == kPortalCancelled) {
        return {{}, CaptureProblem::kCancelled};
    }
    const QUrl address(results.value(QStringLiteral("uri")).toString());
    if (response != kPortalSuccess || !address.isLocalFile()) {
        return {{}, CaptureProblem::kFailed};
    }
    const Picture picture = ReadPictureFile(address.toLocalFile());
    if (picture.problem != PictureProblem::kNone) {
        return {{}, CaptureProblem::kFailed};
    }
    return {{picture.image}, CaptureProblem::kNone};
}

// One call of the portal, alive until its answer; `done` is called once.
class PortalCall final : public QObject {
  public:
    PortalCall(QDBusConnection bus, CaptureDone done)
        : bus_(std::move(bus)), done_(std::move(done)) {}

    void Start() {
        const QString token =
            QStringLiteral("sethulp%1").arg(QRandomGenerator::global()->generate());
        Listen(RequestPath(bus_, token));
        QDBusMessage call = QDBusMessage::createMethodCall(
            kPortalService, kPortalPath, kScreenshotInterface, QStringLiteral("Screenshot"));
        const QVariantMap options{{QStringLiteral("handle_token"), token},
                                  {QStringLiteral("modal"), true},
                                  {QStringLiteral("interactive"), false}};
        call << QString() << options;
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* finished) {
                    const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                    finished->deleteLater();
                    if (reply.isError()) {
                        Finish({{}, CaptureProblem::kUnavailable});
                    } else if (reply.value().path() != request_->path()) {
                        // An older portal that chose its own path.
                        Listen(reply.value().path());
                    }
                });
    }

  private:
    void Listen(const QString& path) {
        request_ = std::make_unique<PortalRequest>(path, bus_);
        connect(request_.get(), &PortalRequest::Response, this,
                [this](uint response, const QVariantMap& results) {
                    Finish(FromResponse(response, results));
                });
    }

    void Finish(CapturedScreens captured) {
        if (done_) {
            const CaptureDone done = std::move(done_);
            done_ = nullptr;
            deleteLater();
            done(std::move(captured));
        }
    }

    QDBusConnection bus_;
    CaptureDone done_;
    std::unique_ptr<PortalRequest> request_;
};

}  // namespace

ScreenCapturer PortalScreenCapturer(QDBusConnection bus) {
    return [bus](CaptureDone done) {
        if (!bus.isConnected()) {
            done({{}, CaptureProblem::kUnavailable});
            return;
        }
        (new PortalCall(bus, std::move(done)))->Start();
    };
}

}  // namespace sethulp

#include "screenportal.moc"
