#pragma once

#include "engine/stage/Stage.h"
#include "ui/art/Crew.h"
#include "ui/art/FigurePainter.h"
#include "ui/window/Demolition.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlIncubationController>
#include <QQuickView>
#include <QSGNode>

#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

namespace ui
{
/// A window whose items draw the game's art. They find here what they draw with, and the scale to draw at.
class ArtWindow : public QQuickView
{
    Q_OBJECT
    /// Screens are laid out on at least 1280x720 and scaled by this to fill the window.
    Q_PROPERTY(double layoutScale READ LayoutScale NOTIFY scaleChanged)
    /// Whether a screen that opens is built and painted over several frames, so that none of them is slow.
    Q_PROPERTY(bool spreadsWork MEMBER spreadsWork CONSTANT)
    /// Whether a panel that hides nearly all of the world is shown; see `cover`.
    Q_PROPERTY(bool worldCovered READ IsWorldCovered NOTIFY worldCoveredChanged)

public:
    explicit ArtWindow(engine::Stage& stage);

    double LayoutScale() const;

    /// Pixels of the screen to each unit of the layout.
    double PixelRatio() const { return LayoutScale() * effectiveDevicePixelRatio(); }

    bool IsSoftware() const { return rendererInterface()->graphicsApi() == QSGRendererInterface::Software; }

    /// A screen is about to be built over the coming frames.
    Q_INVOKABLE void beginScreen() { incubation.AskForScreen(); }
    /// Sets the `settled` of a screen's loader at the start of the next frame, so that a screen that this frame's
    /// building finished shows from then on, and not on top of that building.
    Q_INVOKABLE void settleNextFrame(QObject* loader) { settling.emplace_back(loader); }
    /// A screen that its loader is about to unload is taken apart over the coming frames.
    Q_INVOKABLE void dismantle(QQuickItem* screen);

    /// Says whether `panel`, which is shown, hides nearly all of the world. While one does, the world stands still
    /// behind it: what little shows at its edges need not be painted again in every frame.
    Q_INVOKABLE void cover(QQuickItem* panel, bool coversWorld);
    bool IsWorldCovered() const;

    /// Whether this frame collected the script engine's garbage. That is work enough for one frame, so what is painted
    /// anew in every frame, such as the world, waits for the next.
    bool HasCollectedGarbage() const { return incubation.HasCollected(); }

    /// Whether this frame has painted enough new pictures, or collected the script engine's garbage, so that new
    /// pictures had better wait for the next.
    bool IsFrameFull() const;
    /// Fills this frame: it shows a large picture that was made aside, which costs the renderer about as much as
    /// making it would have cost here.
    void FillFrame() { isFrameFilled = true; }

    /// A drawing as large as fits into `pixels`. While work is spread, one that is not kept is drawn on another
    /// thread, and there is none until it is ready.
    std::optional<QImage> Fitted(const std::string& art, QSize pixels)
    {
        return spreadsWork ? artwork.FittedAside(art, pixels) : artwork.Fitted(art, pixels);
    }

    /// Takes the node of an item that no longer shows out of the scene. In software, while work is spread, it is
    /// deleted after a frame's painting, as many as that frame has time for and at least one: a tab that goes frees the
    /// pixels of dozens of pictures, and freeing a large one can take a millisecond.
    void Discard(std::unique_ptr<QSGNode> node);

    bool spreadsWork = true;
    engine::Stage& stage;
    Artwork artwork;
    /// Helps the render thread paint in software.
    Crew crew{helpersForPainting};

Q_SIGNALS:
    void scaleChanged();
    /// The game has run a frame.
    void advanced();
    void worldCoveredChanged();

private:
    /// Builds what QML makes gradually a few milliseconds a frame. A screen is begun two frames after it was asked for:
    /// the first is left to the work that asked for it, and in the second the script engine collects its garbage.
    /// Otherwise a collection falls wherever the building happens to fill the heap, on top of the work of that frame.
    class Incubation : public QQmlIncubationController
    {
    public:
        explicit Incubation(QQmlEngine& engine) : engine(engine) {}
        void AskForScreen() { step = Step::asked; }
        void Advance();
        /// Whether this frame's advance collected the garbage.
        bool HasCollected() const { return hasCollected; }

    private:
        enum class Step : std::uint8_t
        {
            asked,
            collecting,
            building,
        };

        QQmlEngine& engine;
        Step step = Step::building;
        bool hasCollected = false;
    };

    void NoteCovers();

    Incubation incubation;
    Demolition demolition;
    std::vector<QPointer<QQuickItem>> covers;
    std::vector<QPointer<QObject>> settling;
    std::vector<std::unique_ptr<QSGNode>> discarded;
    bool wasCovered = false;
    QElapsedTimer sinceFrameBegan;
    bool isFrameFilled = false;
    /// How long this frame's sync may paint new pictures.
    double millisecondsForPictures = 0;
    /// Measures the processor time of the thread that made the window, the one that runs the game and the script.
    clockid_t mainThreadClock = CLOCK_THREAD_CPUTIME_ID;
    double mainThreadAtLastFrame = 0;
};
}
