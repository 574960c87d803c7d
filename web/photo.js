// SPDX-License-Identifier: GPL-3.0-or-later
// Photos in a browser, linked into the program's loader (--post-js), so that it runs inside the
// program's module beside the function the program exports for them (ui/BrowserPhoto.cpp). A page
// gives a program no file paths: a photo reaches it as the bytes of the file the user picked or
// dropped on the page.

// The time from a file given to the reading drawn shows in the browser's profiler (and to the
// end-to-end check) as the measure "colormark photo", and in its parts: the browser reading the
// file ("colormark photo file read"), the program loading, reading and laying out the photo
// ("colormark photo program"); the rest is drawing it.
Module["colormarkOpenPhotoFile"] = function (file) {
  performance.mark("colormark photo file");
  const handOver = (bytes) => {
    performance.measure("colormark photo file read", "colormark photo file");
    performance.mark("colormark photo bytes");
    Module["colormarkOpenPhoto"](bytes);
    performance.measure("colormark photo program", "colormark photo bytes");
    // Qt draws in the animation frame it asked for while reading; this one comes after it.
    requestAnimationFrame(() => performance.measure("colormark photo", "colormark photo file"));
  };
  file.arrayBuffer().then((buffer) => handOver(new Uint8Array(buffer)), (error) => {
    // A file the browser cannot read (gone, or no permission) is shown as a photo that cannot be
    // read, with the reason the program gives for any other.
    console.warn("colormark: " + file.name + ": " + error);
    handOver(new Uint8Array(0));
  });
};

// One picker for the page's whole life, kept hidden in the page: the browser ties its file chooser
// to it, and a new one each time would leave the last one's choice to come in late.
let photoInput = null;

Module["colormarkPickPhoto"] = function () {
  if (!photoInput) {
    photoInput = document.createElement("input");
    photoInput.type = "file";
    // The kind of file rather than a list of its endings: with it, phones and tablets offer the
    // camera beside the gallery.
    photoInput.accept = "image/*";
    photoInput.style.display = "none";
    photoInput.addEventListener("change", () => {
      if (photoInput.files.length)
        Module["colormarkOpenPhotoFile"](photoInput.files[0]);
    });
    document.body.appendChild(photoInput);
  }
  // Emptied first: the same photo picked again is a change too.
  photoInput.value = "";
  photoInput.click();
};

// The page's screen is just the window's size, and a window cannot be put beside it: while a
// photo is open the screen grows down, as far as the page has room, up to `wanted` more of the
// screen's pixels (`width` x `height` now). Gives how much it grew by, 0 when the page has no room
// at all: a screen that already fills the browser's viewport, as on a phone. The page's own
// sizing keeps the screen's size in its style; that is put back when the view has gone.
let photoRoomBefore = null;

Module["colormarkMakePhotoRoom"] = function (width, height, wanted) {
  const canvas = Module["qtContainerElements"][0];
  const scale = canvas.getBoundingClientRect().width / width;
  if (!(scale > 0))
    return 0;
  // The page's own margin around a screen smaller than the viewport (web/index.html.in).
  const margin = 16;
  const room = Math.floor(Math.min(wanted, (innerHeight - margin) / scale - height));
  if (room <= 0)
    return 0;
  if (photoRoomBefore === null)
    photoRoomBefore = canvas.style.height;
  canvas.style.height = (height + room) * scale + "px";
  Module["qtResizeContainerElement"](canvas);
  return room;
};

Module["colormarkFreePhotoRoom"] = function () {
  if (photoRoomBefore === null)
    return;
  const canvas = Module["qtContainerElements"][0];
  canvas.style.height = photoRoomBefore;
  photoRoomBefore = null;
  Module["qtResizeContainerElement"](canvas);
};
