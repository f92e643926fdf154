import QtQuick

// Runs a button's action. An action that returns a task (a C++ QmlTask or a promise)
// keeps `loading` true until it completes; while loading, a guarded runner ignores
// further taps, so a slow save cannot start twice from the same button.
QtObject {
    property bool loading: false

    function run(action, guarded) {
        if (!action) return
        if (guarded && loading) return
        const result = action()
        if (!guarded || !result || typeof result.then !== "function") return
        loading = true
        const runner = this
        result.then(function () { runner.loading = false })
    }
}
