-- The categories each budget covers, once each, with the budget's own wallet.
CREATE VIEW budget_category_view AS
SELECT DISTINCT f.budget_id, f.category_id, f.category_title, f.user_id, b.wallet_id
FROM budget_category_links_flat_view f
JOIN budget b ON b.id = f.budget_id;
