// One page for each partner edition, and a second for those that show the store's reviewers a demo.
import QtQuick
import Kit

Controller {
    readonly property bool underReview: page.endsWith("_review")
    // The partner's name: "wendimar2" and "wendimar_review" are both Wendimar.
    readonly property string brand: page.charAt(0).toUpperCase() + page.slice(1).replace(/\d|_review/, "")

    pages: [
        "ravendo", "vostra", "kelumi", "dabrine", "morvela", "quenlor", "harwick", "plumera", "vqn",
        "brenu", "falcaro", "tirsel", "tirsel2", "corvane", "gostrel", "wendimar", "wendimar2", "wendimar3",
        "selvok", "ruvello", "tamvel", "lomarind", "pirv", "wkp", "bath1", "bath2", "bath3",
        "brenu_review", "dabrine_review", "harwick_review", "kelumi_review", "morvela_review",
        "ruvello_review", "wendimar_review"
    ]
}
