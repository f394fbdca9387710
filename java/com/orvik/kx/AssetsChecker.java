package com.orvik.kx;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

/**
 * Hashes asset files off the main thread; the native side lists the files and starts the check.
 * Every listed file is answered once, in list order, from the checker's own thread.
 */
public final class AssetsChecker {
    private static final int BLOCK = 64 * 1024;

    private static final class Listed {
        final String mod;
        final String path;
        final int size;
        final String sha1;
        final boolean gz;

        Listed(String mod, String path, int size, String sha1, boolean gz) {
            this.mod = mod;
            this.path = path;
            this.size = size;
            this.sha1 = sha1.toLowerCase(Locale.ROOT);
            this.gz = gz;
        }
    }

    private static final List<Listed> listed = new ArrayList<>();

    private AssetsChecker() {}

    public static void appendFile(String mod, String path, int size, String sha1, boolean gz) {
        CallLog.record("appendFile " + mod + " " + path + " " + size + " " + sha1 + " " + gz);
        synchronized (listed) {
            listed.add(new Listed(mod, path, size, sha1, gz));
        }
    }

    public static void doCheck() {
        CallLog.record("doCheck");
        final List<Listed> files;
        synchronized (listed) {
            files = new ArrayList<>(listed);
            listed.clear();
        }
        final String root = saveFolder();
        Thread worker = new Thread(() -> reportAll(root, files), "assets-checker");
        worker.setDaemon(true);
        worker.start();
    }

    public static native void nativeReportResult(String mod, String path, boolean gz, boolean needDownload, int size,
                                                 int reported, int total);

    private static void reportAll(String root, List<Listed> files) {
        int total = files.size();
        for (int i = 0; i < total; ++i) {
            Listed file = files.get(i);
            boolean present = !root.isEmpty() && file.sha1.equals(sha1Of(root + file.path));
            nativeReportResult(file.mod, file.path, file.gz, !present, file.size, i + 1, total);
        }
    }

    // Without a save folder nothing can be present.
    private static String saveFolder() {
        String folder = Device.getResourceSaveDir();
        return folder.endsWith("/") ? folder.substring(0, folder.length() - 1) : folder;
    }

    // Lower-case hex, or "" when the file cannot be read.
    private static String sha1Of(String path) {
        try (InputStream in = Files.newInputStream(Paths.get(path))) {
            MessageDigest digest = MessageDigest.getInstance("SHA-1");
            byte[] block = new byte[BLOCK];
            for (int read = in.read(block); read > 0; read = in.read(block)) digest.update(block, 0, read);
            StringBuilder hex = new StringBuilder();
            for (byte b : digest.digest()) hex.append(String.format("%02x", b & 0xff));
            return hex.toString();
        } catch (IOException | NoSuchAlgorithmException e) {
            return "";
        }
    }
}
